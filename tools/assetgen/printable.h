// Text from a file or a command line made safe for a terminal: printable
// ASCII as it is, every other byte (and the backslash) as \xHH, so names and
// reasons from a garbage file cannot write escape sequences to the terminal.
#pragma once
#include <cstddef>
#include <string>

namespace morvane::assets {

inline std::string printable(const std::string& text) {
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : text) {
    if (c >= 0x20 && c < 0x7f && c != '\\') {
      out += char(c);
    } else {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

// The same of a word quoted in a one-line message: at most `longest` bytes of
// it, and its length when it is longer.
inline std::string printableWord(const std::string& word, size_t longest = 40) {
  if (word.size() <= longest) return printable(word);
  return printable(word.substr(0, longest)) + "... (" + std::to_string(word.size()) + " bytes)";
}

}  // namespace morvane::assets
