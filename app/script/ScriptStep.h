#pragma once

#include <string>
#include <vector>

// One step of a script for a scripted run of the game, as read from its line.
struct ScriptStep {
  enum class Kind {
    Wait,        // seconds
    WaitScreen,  // screenClass, seconds
    Tap,         // screenClass, method, index
    TapPopup,    // index
    TapAt,       // x, y
    Back,
    Type,          // text
    Capture,       // text: the file name
    ExpectScreen,  // screenClass
    ExpectText,    // screenClass, text
  };

  Kind kind = Kind::Wait;
  int line = 0;        // in the script file, from 1
  std::string source;  // the line as written
  std::string screenClass;
  std::string method;
  std::string text;
  double seconds = 0;
  int index = 1;  // from 1
  float x = 0, y = 0;
};

using Script = std::vector<ScriptStep>;
