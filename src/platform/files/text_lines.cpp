/*
 * Cuts text into views of the caller's characters, which must outlive the result; empty text gives
 * one empty line.
 */
#include "platform/files/text_lines.h"

std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t nl; (nl = text.find('\n', start)) != std::string_view::npos; start = nl + 1)
    lines.push_back(text.substr(start, nl - start));
  lines.push_back(text.substr(start));
  return lines;
}
