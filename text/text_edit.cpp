#include "text/text_edit.h"

#include <algorithm>

namespace vornix {

std::string editedText(std::string_view text, std::span<const TextEdit> edits) {
  std::string edited(text);
  // From the end, so that each edit finds its place where the text before it put it.
  std::for_each(edits.rbegin(), edits.rend(), [&edited](const TextEdit& edit) {
    edited.replace(edit.at, edit.removed, edit.inserted);
  });
  return edited;
}

}  // namespace vornix
