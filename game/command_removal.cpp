#include "game/command_removal.h"

#include <algorithm>

#include "game/console.h"

namespace vornix::console {
namespace {

struct Stretch {
  std::size_t begin = 0;
  std::size_t end = 0;
};

// A command of a line, without the blanks around it.
struct LineCommand {
  Stretch words;
  bool removed = false;
};

struct Line {
  std::size_t begin = 0;
  std::size_t contentEnd = 0;  // before its CR LF or LF
  std::size_t breakEnd = 0;    // after its line break; the text's end on the last line
};

Line lineAround(std::string_view text, std::size_t at) {
  const std::size_t before = at == 0 ? std::string_view::npos : text.rfind('\n', at - 1);
  Line line{.begin = before == std::string_view::npos ? 0 : before + 1};
  const std::size_t lineFeed = std::min(text.find('\n', at), text.size());
  line.contentEnd = lineFeed > line.begin && text[lineFeed - 1] == '\r' ? lineFeed - 1 : lineFeed;
  line.breakEnd = lineFeed < text.size() ? lineFeed + 1 : lineFeed;
  return line;
}

std::vector<LineCommand> commandsOfLine(std::string_view text, const Line& line, Intake intake,
                                        std::span<const std::size_t> removed) {
  std::vector<LineCommand> commands;
  CommandReader reader(text.substr(line.begin, line.contentEnd - line.begin), 1, intake);
  Command command;
  while (reader.next(command)) {
    const std::string_view words = command.text;
    const auto leading = static_cast<std::size_t>(
        std::find_if_not(words.begin(), words.end(), isBlank) - words.begin());
    const auto trailing = static_cast<std::size_t>(
        std::find_if_not(words.rbegin(), words.rend(), isBlank) - words.rbegin());
    const std::size_t start = line.begin + command.offset;
    commands.push_back(
        LineCommand{{start + leading, start + std::max(leading, words.size() - trailing)},
                    std::find(removed.begin(), removed.end(), start) != removed.end()});
  }
  return commands;
}

// Whether the line holds no command but those removed: blanks, `;` and comments run nothing.
bool emptiedBy(const std::vector<LineCommand>& commands) {
  return std::all_of(commands.begin(), commands.end(),
                     [](const LineCommand& command) { return command.removed; });
}

// The whole line and its break; the last line takes the break before it instead.
Stretch wholeLine(std::string_view text, const Line& line) {
  if (line.breakEnd > line.contentEnd || line.begin == 0) {
    return {line.begin, line.breakEnd};
  }
  const std::size_t lineFeed = line.begin - 1;
  return {lineFeed > 0 && text[lineFeed - 1] == '\r' ? lineFeed - 1 : lineFeed, line.breakEnd};
}

// A command followed by another goes up to where that one starts; the last goes from where the
// command kept before it ends.
void addCommandsOfLine(const std::vector<LineCommand>& commands, std::vector<Stretch>& stretches) {
  for (std::size_t i = 0; i < commands.size(); ++i) {
    if (!commands[i].removed) {
      continue;
    }
    const Stretch words = commands[i].words;
    if (i + 1 < commands.size()) {
      stretches.push_back({words.begin, commands[i + 1].words.begin});
      continue;
    }
    const auto kept = std::find_if(commands.rbegin() + 1, commands.rend(),
                                   [](const LineCommand& command) { return !command.removed; });
    stretches.push_back({kept == commands.rend() ? words.begin : kept->words.end, words.end});
  }
}

}  // namespace

std::vector<TextEdit> removalOf(std::string_view text, std::span<const std::size_t> commands) {
  const Intake intake = intakeOf(text);
  std::vector<Stretch> stretches;
  for (std::size_t i = 0; i < commands.size();) {
    const Line line = lineAround(text, commands[i]);
    std::size_t next = i;
    while (next < commands.size() && commands[next] < line.breakEnd) {
      ++next;
    }
    const auto lineCommands = commandsOfLine(text, line, intake, commands.subspan(i, next - i));
    if (emptiedBy(lineCommands)) {
      stretches.push_back(wholeLine(text, line));
    } else {
      addCommandsOfLine(lineCommands, stretches);
    }
    i = next;
  }
  // A line removed whole and the break before the last line may overlap.
  std::sort(stretches.begin(), stretches.end(),
            [](const Stretch& a, const Stretch& b) { return a.begin < b.begin; });
  std::vector<TextEdit> edits;
  for (const Stretch& stretch : stretches) {
    if (!edits.empty() && stretch.begin <= edits.back().at + edits.back().removed) {
      edits.back().removed = std::max(edits.back().removed, stretch.end - edits.back().at);
    } else {
      edits.push_back(TextEdit{.at = stretch.begin, .removed = stretch.end - stretch.begin});
    }
  }
  return edits;
}

}  // namespace vornix::console
