/*
 * Reads a scenario file into steps: it splits the bytes at line feeds, strips one trailing
 * carriage return, decodes each line as UTF-8, lexes it, looks up the command and parses its
 * arguments. The first bad line ends reading with a Failure carrying that line's number.
 */
#include "scenario_file.h"

#include <QFile>
#include <QStringDecoder>

#include "lexer.h"

namespace vornix::scenario {
namespace {

// A blank or comment line yields a Step with a null command, which readScenario skips.
std::variant<Step, Failure> readLine(int number, const QString& line) {
  const LexedLine lexed = lexLine(line);
  if (lexed.error) {
    return Failure{number, lexed.error->expected, lexed.error->saw};
  }
  if (lexed.tokens.empty()) {
    return Step{};
  }
  const Token& first = lexed.tokens.front();
  // A string as the first token never names a command; the failure then reports "a string" instead
  // of its text.
  const CommandSpec* command = first.kind == Token::Kind::Word ? findCommand(first.text) : nullptr;
  if (command == nullptr) {
    return Failure{number, QStringLiteral("a command of the scenario language"),
                   first.kind == Token::Kind::Word ? first.text : QStringLiteral("a string")};
  }
  const std::span<const Token> arguments(lexed.tokens.begin() + 1, lexed.tokens.end());
  ParsedArguments parsed = parseArguments(command->arguments, arguments);
  if (parsed.error) {
    return Failure{number, parsed.error->expected, parsed.error->saw};
  }
  return Step{number, command, std::move(parsed.values)};
}

}  // namespace

std::variant<std::vector<Step>, Failure> readScenario(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return Failure{0, QStringLiteral("a readable scenario file"), file.errorString()};
  }
  const QList<QByteArray> lines = file.readAll().split('\n');
  std::vector<Step> steps;
  for (qsizetype index = 0; index < lines.size(); ++index) {
    // Lines are numbered from 1; the empty piece after a final line feed lexes as blank and is
    // skipped.
    const int number = static_cast<int>(index) + 1;
    QByteArray bytes = lines[index];
    if (bytes.endsWith('\r')) {
      bytes.chop(1);
    }
    // A new decoder for each line keeps one line's error state from reaching the next, and
    // hasError catches any bytes that are not valid UTF-8.
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString line = decoder.decode(bytes);
    if (decoder.hasError()) {
      return Failure{number, QStringLiteral("UTF-8 text"), QStringLiteral("bytes that are not")};
    }
    auto read = readLine(number, line);
    if (auto* failure = std::get_if<Failure>(&read)) {
      return *failure;
    }
    Step& step = std::get<Step>(read);
    if (step.command == nullptr) {
      continue;
    }
    // Startup may only be the first command; blank and comment lines before it do not count.
    if (step.command->phase == Phase::Startup && !steps.empty()) {
      return Failure{number, QStringLiteral("startup as the first command of the file"),
                     QStringLiteral("it after line %1").arg(steps.back().line)};
    }
    steps.push_back(std::move(step));
  }
  return steps;
}

}  // namespace vornix::scenario
