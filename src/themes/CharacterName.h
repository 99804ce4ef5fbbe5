// The animals. The numbers are stored in the player's record.
#pragma once

enum class CharacterName {
  None,
  Giraffe,
  Antelope,
  Camel,
  Deer,
  Dino,
  Dino_2,
  Goat,
  Horse,
  Jaguar,
  Lion,
  Llama,
  Ostrich,
  Sheep,
  Snail,
  Tiger,
  Zebra,
};
