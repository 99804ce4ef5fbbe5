// Spoils a document as a faulty server or disk might.
#pragma once

#include <string>

class Dice;

/// JSON mostly keeps its form, with some values replaced by awkward ones; anything else is cut or scratched.
std::string Damaged(std::string bytes, Dice& dice);
