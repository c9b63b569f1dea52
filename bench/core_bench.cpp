// The document operations that grow with the script: finding a name, inserting lines, copying.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "composer/session.h"
#include "documents/script_document.h"
#include "game/definitions.h"
#include "game/key_play.h"
#include "game/key_uses.h"
#include "game/script_check.h"
#include "game/script_lines.h"
#include "game/scripts_reading.h"
#include "game/scripts_snapshot.h"
#include "script_generator.h"
#include "support/silent_interaction.h"
#include "text/whole_word.h"

namespace {

constexpr std::size_t kMiB = std::size_t{1024} * 1024;

const std::string& script(std::size_t mebibytes) {
  static std::string cached;
  if (cached.size() != mebibytes * kMiB) {
    cached = vornix::bench::generateScript(mebibytes * kMiB);
  }
  return cached;
}

// The whole text is scanned: the key is bound nowhere.
void findAbsentBindHead(benchmark::State& state) {
  const std::string& text = script(static_cast<std::size_t>(state.range(0)));
  const std::string head = vornix::bindHead("PAUSE");
  for (auto _ : state) {
    benchmark::DoNotOptimize(vornix::findWholeWord(text, head));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(findAbsentBindHead)->Arg(1)->Arg(64)->Unit(benchmark::kMillisecond);

// The in-use checks as Insert and the conflict checks run them. On a name and a key that stand
// nowhere the whole text is scanned for them; a one-letter key is the worst case, as every line
// that binds anything is then read as the game reads it.
template <typename Check>
void inUse(benchmark::State& state, Check check) {
  const std::string& text = script(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(check(text));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK_CAPTURE(inUse, absentAlias,
                  [](const std::string& text) {
                    return vornix::console::definesAlias(text, "buy_mp5");
                  })
    ->Arg(64)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(inUse, absentKey,
                  [](const std::string& text) { return vornix::console::bindsKey(text, "PAUSE"); })
    ->Arg(64)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(inUse, everyBindRead,
                  [](const std::string& text) { return vornix::console::bindsKey(text, "e"); })
    ->Arg(64)
    ->Unit(benchmark::kMillisecond);

// What the Key Map and Check Scripts windows are shown from when the scripts rest after an edit:
// the snapshot, with its copies of both scripts, one reading of them and each window's table,
// made on a thread of its own.
void toolWindowTables(benchmark::State& state) {
  const std::string& text = script(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    const vornix::console::ScriptsSnapshot snapshot(text, text);
    benchmark::DoNotOptimize(snapshot.findings().data());
  }
  state.SetBytesProcessed(2 * state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(toolWindowTables)->Arg(1)->Arg(16)->Unit(benchmark::kMillisecond);

// What every bound key does when pressed and let go, with the findings about it, as the key map
// and vornix-check --keys show it.
void keyPlays(benchmark::State& state) {
  const std::string& text = script(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    const vornix::console::ScriptsReading reading(text, text);
    const vornix::console::AliasesInForce aliases(reading);
    for (const auto& [key, use] : vornix::console::keyUses(reading)) {
      benchmark::DoNotOptimize(vornix::console::describeKey(&use, aliases));
    }
  }
  state.SetBytesProcessed(2 * state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(keyPlays)->Arg(1)->Arg(16)->Unit(benchmark::kMillisecond);

// The floor of any such refresh: reading both scripts once as the game does.
void readBothScripts(benchmark::State& state) {
  const std::string& text = script(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(vornix::console::definitions(text));
    benchmark::DoNotOptimize(vornix::console::definitions(text));
  }
  state.SetBytesProcessed(2 * state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(readBothScripts)->Arg(16)->Unit(benchmark::kMillisecond);

// The least an insertion into both scripts can cost: one copy of each one's bytes.
void copyBothDocuments(benchmark::State& state) {
  const std::string& text = script(static_cast<std::size_t>(state.range(0)));
  std::string autoexec(text.size(), '\0');
  std::string config(text.size(), '\0');
  for (auto _ : state) {
    std::memcpy(autoexec.data(), text.data(), text.size());
    std::memcpy(config.data(), text.data(), text.size());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(2 * state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(copyBothDocuments)->Arg(64)->Unit(benchmark::kMillisecond);

// The insert command with Weapons alone on two large scripts: it searches both for the alias and
// the key, puts the alias line first in one and appends the bind line to the other.
//
// Each script is read once before the clock runs, as its pane reads it long before Insert: on a
// virtual machine the first read of a block just taken in place of a freed one costs more than the
// search itself (11.1 ms against 6.5 ms for the two scripts, measured), which no user waits for.
void insertWeaponsOnly(benchmark::State& state) {
  const std::string& text = script(static_cast<std::size_t>(state.range(0)));
  vornix::testing::SilentInteraction interaction;
  vornix::Session session(interaction, interaction);
  vornix::Composer& composer = session.composer();
  for (auto _ : state) {
    state.PauseTiming();
    session.autoexec().setText(text);
    session.config().setText(text);
    for (const vornix::ScriptDocument* document : {&session.autoexec(), &session.config()}) {
      const std::string_view shown = document->text();
      benchmark::DoNotOptimize(std::count(shown.begin(), shown.end(), '\n'));
    }
    composer.click("Check6");
    composer.type("alias", "buy_mp5");
    composer.choose("key_select", "PAUSE");
    state.ResumeTiming();
    composer.click("ins");
  }
}
BENCHMARK(insertWeaponsOnly)->Arg(64)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
