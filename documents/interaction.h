#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vornix {

enum class MessageIcon { Information, Exclamation, None };

enum class PromptAnswer { Yes, No, Cancel };

// A script's file as it stands on disk, shown beside the program's own text of it.
struct FileOnDisk {
  std::string path{};
  std::string text{};                         // UTF-8, as a document holds it
  std::vector<std::size_t> differingLines{};  // the lines of `text` the program's text lacks
};

// The dialogs the file commands need from a person. The window implements them with real
// dialogs, tests with scripted answers. Every message box and prompt carries the title "Vornix";
// texts are UTF-8.
class Interaction {
 public:
  Interaction() = default;
  Interaction(const Interaction&) = delete;
  Interaction& operator=(const Interaction&) = delete;
  Interaction(Interaction&&) = delete;
  Interaction& operator=(Interaction&&) = delete;
  virtual ~Interaction() = default;

  // A message box with one OK button.
  virtual void message(std::string_view text, MessageIcon icon) = 0;
  // A message box with Yes, No and Cancel (Yes the default) and the exclamation icon.
  virtual PromptAnswer prompt(std::string_view text) = 0;
  // An open dialog for "*.cfg" files, showing `preset` as the file name; nullopt when cancelled.
  // A preset without a folder starts in `folder`, the one last used for that script (empty when
  // none is known).
  virtual std::optional<std::string> openFile(std::string_view preset, std::string_view folder) = 0;
  // A save dialog for "*.cfg" files that asks before it replaces an existing file.
  virtual std::optional<std::string> saveFile(std::string_view preset, std::string_view folder) = 0;
  // Asks for the game's `cstrike` folder: one of those `found` on this machine, or any folder
  // the user picks; nullopt when cancelled.
  virtual std::optional<std::string> chooseGameFolder(const std::vector<std::string>& found) = 0;
  // A window beside the main one, read-only, with the file's text and its differing lines marked;
  // it stays until the user closes it.
  virtual void showFileOnDisk(const FileOnDisk& file) = 0;
};

}  // namespace vornix
