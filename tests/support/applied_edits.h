#pragma once

#include <string>
#include <vector>

#include "text/text_edit.h"

namespace vornix::testing {

// The text as the edits leave it.
inline std::string applied(std::string text, const std::vector<TextEdit>& edits) {
  // From the end, so that each edit finds its place where the text before it put it.
  for (std::size_t i = edits.size(); i-- > 0;) {
    text.replace(edits[i].at, edits[i].removed, edits[i].inserted);
  }
  return text;
}

}  // namespace vornix::testing
