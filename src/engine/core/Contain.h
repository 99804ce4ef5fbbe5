// Keeps an exception of game code from ending the frame: it is logged, and the frame goes on.
#pragma once

/// Logs the exception being handled.
void ReportCurrentException();

template <class Action>
void Contain(Action&& action) {
  try {
    action();
  } catch (...) {
    ReportCurrentException();
  }
}
