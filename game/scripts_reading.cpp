#include "game/scripts_reading.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

#include "game/folded_names.h"
#include "game/game_names.h"
#include "game/vocabulary.h"

namespace vornix::console {
namespace {

// An alias that runs itself would run for ever, and aliases that each run several others grow
// without end: the reading follows runs at load only so deep and so far.
constexpr std::size_t kMaxRunDepth = 16;
constexpr std::size_t kMaxCommandsRunAtLoad = 4096;

bool breaksLineWhenReadLineByLine(char c) {
  return c == '\t' || static_cast<unsigned char>(c) >= 0x80;
}

std::vector<std::vector<std::string_view>> tokensOf(std::string_view line, Intake intake) {
  std::vector<std::vector<std::string_view>> commands;
  CommandReader reader(line, 1, intake);
  Command command;
  while (reader.next(command)) {
    auto& tokens = commands.emplace_back();
    for (const Token& token : command.tokens) {
      tokens.push_back(token.text);
    }
  }
  return commands;
}

}  // namespace

std::string_view scriptName(Script script) {
  return script == Script::Autoexec ? "autoexec.cfg" : "config.cfg";
}

// Reads one script in the order the game runs it, keeping the aliases defined so far: a line
// that runs one of them at load takes its definitions at load.
class ScriptsReading::PartReader {
 public:
  explicit PartReader(std::string_view text) : text_(text), intake_(intakeOf(text)) {}

  Part read() && {
    CommandReader reader(text_, 1, intake_);
    Command command;
    while (reader.next(command)) {
      noteFlaws(command);
      if (command.tokens.size() >= 2 && equalsIgnoringCase(command.tokens.front().text, "exec")) {
        part_.executed.push_back(command.tokens[1].text);
      }
      readAtLoad(command, 0);
    }
    noteWhereReadingEnds();
    noteBrokenLines();
    noteFreedKeys();
    noteRunsBeforeDefinitions();
    // A bind's runs come in the order of its text, with those of binds nested in it among them.
    std::stable_sort(part_.runs.begin(), part_.runs.end(),
                     [](const BindRun& a, const BindRun& b) { return a.bind < b.bind; });
    std::stable_sort(
        part_.flawedCommands.begin(), part_.flawedCommands.end(),
        [](const FlawedCommand& a, const FlawedCommand& b) { return a.line < b.line; });
    return std::move(part_);
  }

 private:
  // A command that runs at load: at the top of the script, or in an alias the top runs.
  void readAtLoad(Command& command, std::size_t depth) {
    const std::string_view head = command.tokens.empty() || kindOf(command) != Kind::Other
                                      ? std::string_view()
                                      : command.tokens.front().text;
    const std::size_t line = command.line;
    readDefinition(command, false);
    // The game's own commands are looked up before aliases.
    if (head.empty() || isCommandBeforeAliases(head)) {
      return;
    }
    const auto alias = aliasesAtLoad().numberOf(head);
    if (!alias && depth == 0 && !kindOfWord(head)) {
      unknownRuns_.push_back(UnknownRun{head, line});
    }
    if (alias && depth < kMaxRunDepth) {
      CommandReader body(aliasBodies_[*alias], line);
      Command run;
      while (runAtLoad_ < kMaxCommandsRunAtLoad && body.next(run)) {
        ++runAtLoad_;
        readAtLoad(run, depth + 1);
      }
    }
  }

  // `command` is scratch for every level at once: each level is done with it before it reads a
  // body.
  void readDefinition(Command& command, bool nested) {
    const std::optional<Definition> definition = definitionIn(command, nested, part_.joined);
    if (!definition) {
      return;
    }
    const std::size_t index = part_.definitions.size();
    const Kind kind = definition->kind;
    const bool namesKey = kind == Kind::Bind || kind == Kind::Unbind;
    part_.definitions.push_back(
        ScriptDefinition{definition->line, definition->name, definition->body,
                         namesKey ? keySpellingOf(definition->name).value_or(std::string_view())
                                  : std::string_view(),
                         kind, nested});
    CommandReader body(definition->body, definition->line);
    while (body.next(command)) {
      if (kind == Kind::Bind && command.tokens.size() == 1) {
        part_.runs.push_back(BindRun{index, command.tokens.front().text});
      }
      readDefinition(command, true);
    }
  }

  void noteFlaws(const Command& command) {
    const auto blanks = static_cast<std::size_t>(
        std::find_if_not(command.text.begin(), command.text.end(), isBlank) - command.text.begin());
    FlawedCommand flawed{.line = command.line,
                         .cutLength = command.isCut() ? command.length : 0,
                         .lostTokenLength = command.lostTokenLength,
                         .quoteUnterminated = command.quoteUnterminated,
                         .offset = command.offset + blanks};
    if (kindOf(command) == Kind::Alias && command.tokens.size() >= 2) {
      const std::string_view name = command.tokens[1].text;
      if (lengthOf(name) > kMaxAliasNameLength) {
        flawed.longAliasName = name;
      } else if (isSetting(name)) {
        flawed.settingName = name;
      }
    }
    if (command.tailOfCut && !command.tokens.empty()) {
      flawed.tailWord = command.tokens.front().text;
    }
    if (flawed.cutLength > 0 || flawed.lostTokenLength > 0 || !flawed.longAliasName.empty() ||
        !flawed.settingName.empty() || !flawed.tailWord.empty() || flawed.quoteUnterminated) {
      part_.flawedCommands.push_back(flawed);
    }
  }

  void noteWhereReadingEnds() {
    const std::size_t end = endOfScript(text_);
    if (end < text_.size()) {
      const auto lineBreaks =
          std::count(text_.begin(), text_.begin() + static_cast<long>(end), '\n');
      part_.flawedCommands.push_back(FlawedCommand{
          .line = static_cast<std::size_t>(lineBreaks) + 1, .nul = true, .offset = end});
    }
  }

  // Lines that a TAB or a character beyond ASCII breaks into commands other than they hold: one
  // at the start or the end of a line, or in a comment's last word, breaks nothing.
  void noteBrokenLines() {
    if (intake_ != Intake::LineByLine) {
      return;
    }
    const std::string_view text = text_.substr(0, endOfScript(text_));
    const auto nextBreak = [text](std::size_t from) {
      return static_cast<std::size_t>(std::find_if(text.begin() + static_cast<std::ptrdiff_t>(from),
                                                   text.end(), breaksLineWhenReadLineByLine) -
                                      text.begin());
    };
    std::size_t line = 1;
    std::size_t counted = 0;  // where the line count stands
    for (std::size_t at = nextBreak(0); at < text.size();) {
      line += static_cast<std::size_t>(
          std::count(text.begin() + static_cast<std::ptrdiff_t>(counted),
                     text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
      counted = at;
      const std::size_t begin = text.rfind('\n', at) + 1;  // npos + 1 is the start
      const std::size_t end = std::min(text.find('\n', at), text.size());
      const std::string_view content = text.substr(begin, end - begin);
      if (tokensOf(content, Intake::LineByLine) != tokensOf(content, Intake::Whole)) {
        part_.flawedCommands.push_back(
            FlawedCommand{.line = line, .brokenLine = true, .offset = begin});
      }
      at = nextBreak(end);
    }
  }

  // Only the last word on a key counts: the top's binds are freed by what follows them.
  void noteFreedKeys() {
    bool allFreed = false;
    FoldedNames freedKeys;
    for (std::size_t i = part_.definitions.size(); i-- > 0;) {
      ScriptDefinition& d = part_.definitions[i];
      if (d.nested) {
        continue;
      }
      if (d.kind == Kind::UnbindAll) {
        allFreed = true;
      } else if (d.kind == Kind::Bind || d.kind == Kind::Unbind) {
        const bool runsNothing =
            d.kind == Kind::Unbind || std::all_of(d.body.begin(), d.body.end(), isBlank);
        d.freed = d.kind == Kind::Bind && (runsNothing || allFreed || freedKeys.contains(d.key));
        if (runsNothing && !d.key.empty()) {
          freedKeys.add(d.key);
        }
      }
    }
  }

  // The aliases that the top of the script has defined so far. Most scripts never run one at load:
  // the table is made only when a line may, and then kept up with the definitions read since.
  const FoldedNames& aliasesAtLoad() {
    const auto definitions = std::span(part_.definitions).subspan(definitionsIndexed_);
    for (const ScriptDefinition& d : definitions) {
      if (d.kind == Kind::Alias && !d.nested) {
        const std::size_t number = aliasNumbers_.add(d.name);
        if (number == aliasBodies_.size()) {
          aliasBodies_.emplace_back();
          aliasFirstLines_.push_back(d.line);
        }
        aliasBodies_[number] = d.body;
      }
    }
    definitionsIndexed_ = part_.definitions.size();
    return aliasNumbers_;
  }

  // Words run at load that only a later line defines as aliases: the game did not know them yet.
  void noteRunsBeforeDefinitions() {
    for (const UnknownRun& run : unknownRuns_) {
      if (const auto alias = aliasesAtLoad().numberOf(run.word)) {
        part_.flawedCommands.push_back(
            FlawedCommand{.line = run.line,
                          .runEarly = run.word,
                          .definedOnLine = aliasFirstLines_[*alias],
                          .offset = static_cast<std::size_t>(run.word.data() - text_.data())});
      }
    }
  }

  struct UnknownRun {
    std::string_view word;
    std::size_t line;
  };

  std::string_view text_;
  Intake intake_;
  Part part_;
  FoldedNames aliasNumbers_;  // the aliases defined at load so far
  std::vector<std::string_view> aliasBodies_;
  std::vector<std::size_t> aliasFirstLines_;
  std::size_t definitionsIndexed_ = 0;   // the definitions aliasNumbers_ has taken in
  std::vector<UnknownRun> unknownRuns_;  // words run at load that nothing defined yet
  std::size_t runAtLoad_ = 0;
};

ScriptsReading::ScriptsReading(std::string_view autoexec, std::string_view config)
    : parts_{read(autoexec), read(config)} {}

ScriptsReading::Part ScriptsReading::read(std::string_view text) {
  return PartReader(text).read();
}

}  // namespace vornix::console
