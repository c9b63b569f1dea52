/*
 * Holds the composer's fixed vocabulary in static tables: key names, purchases with their buy
 * fragments and prices, predefined chat messages grouped by topic, radio fragments and say
 * directions. The accessors hand out spans over these arrays, which live for the whole run, so
 * callers may keep the spans and the string_views inside them. Every lookup by name goes through
 * one template, which finds the first row whose chosen field equals the name exactly, case
 * included; if a name is listed twice, only its first row can be found.
 */
#include "game/catalogue.h"

#include <algorithm>
#include <array>

namespace vornix::catalogue {
namespace {

using namespace std::string_view_literals;

// Single-character keys come first, then the named keys in upper case; the backslash is written as
// a raw string so that it stays one character.
constexpr std::array kKeyNames = {
    "a"sv,          "b"sv,    "c"sv,      "d"sv,      "e"sv,          "f"sv,         "g"sv,
    "h"sv,          "i"sv,    "j"sv,      "k"sv,      "l"sv,          "m"sv,         "n"sv,
    "o"sv,          "p"sv,    "q"sv,      "r"sv,      "s"sv,          "t"sv,         "u"sv,
    "v"sv,          "w"sv,    "x"sv,      "y"sv,      "z"sv,          "0"sv,         "1"sv,
    "2"sv,          "3"sv,    "4"sv,      "5"sv,      "6"sv,          "7"sv,         "8"sv,
    "9"sv,          R"(\)"sv, "["sv,      "]"sv,      ";"sv,          "'"sv,         "#"sv,
    ","sv,          "."sv,    "/"sv,      "`"sv,      "-"sv,          "="sv,         "F1"sv,
    "F2"sv,         "F3"sv,   "F4"sv,     "F5"sv,     "F6"sv,         "F7"sv,        "F8"sv,
    "F9"sv,         "F10"sv,  "F11"sv,    "F12"sv,    "UPARROW"sv,    "DOWNARROW"sv, "LEFTARROW"sv,
    "RIGHTARROW"sv, "ALT"sv,  "CTRL"sv,   "SHIFT"sv,  "INS"sv,        "PGDN"sv,      "PGUP"sv,
    "HOME"sv,       "END"sv,  "MOUSE1"sv, "MOUSE2"sv, "MWHEELDOWN"sv, "MWHEELUP"sv,  "PAUSE"sv,
    "ENTER"sv};

// Each row is entry, fragment, price and ammunitionPrice. buy_reading compares these fragments
// command by command on rejoined tokens, so the spacing inside a fragment does not matter, but
// every word and number does, and order matters only between fragments of equal length.
constexpr std::array kWeapons = {
    Purchase{"M3 Super 90 Combat", "buy; menuselect 2; menuselect 1; ", 2000, 450},
    Purchase{"XM 1014", "buy; menuselect 2; menuselect 2; ", 3000, 360},
    Purchase{"MP5 Navy", "buy; menuselect 3; menuselect 1; ", 1500, 80},
    Purchase{"Steyr TMP", "buy; menuselect 3; menuselect 2; ", 1250, 80},
    Purchase{"FN P90", "buy; menuselect 3; menuselect 3; ", 2250, 150},
    Purchase{"Colt M4A1 Carbine", "buy; menuselect 4; menuselect 2; ", 3250, 420},
    Purchase{"Arctic Warfare Magnum", "buy; menuselect 4; menuselect 5; ", 4750, 375},
    Purchase{"G3/SG-1", "buy; menuselect 4; menuselect 6; ", 5000, 240},
    Purchase{"Sauer SSG552 Commando", "buy; menuselect 4; menuselect 3; ", 3500, 420},
    Purchase{"AK-47", "buy; menuselect 4; menuselect 1; ", 2500, 240},
    Purchase{"Scout", "buy; menuselect 4; menuselect 4; ", 2750, 240},
    Purchase{"FN M249 Para", "buy; menuselect 5; menuselect 1; ", 5750, 420},
};

// Same shape as the weapons; here ammunitionPrice is what Fill Secondary Clips costs with that
// pistol.
constexpr std::array kPistols = {
    Purchase{"USP Tactical .45 ACP", "buy; menuselect 1; menuselect 1; ", 500, 100},
    Purchase{"Glock 18", "buy; menuselect 1; menuselect 2; ", 400, 80},
    Purchase{"Desert Eagle", "buy; menuselect 1; menuselect 3; ", 650, 200},
    Purchase{"Sauer p228", "buy; menuselect 1; menuselect 4; ", 600, 100},
};

// Filling the clips costs what the arms' ammunition costs, known only once they are chosen.
constexpr std::array kAmmunition = {
    Purchase{kFillPrimary, "buy; menuselect 6; "},
    Purchase{kFillSecondary, "buy; menuselect 7; "},
    Purchase{kFillAll, "buy; menuselect 6; buy; menuselect 7; "},
};

// The Both fragment is the Vest & Helmet fragment followed by the Vest one; being longer, it is
// matched before them when a run is read back.
constexpr std::array kArmour = {
    Purchase{"Kevlar Vest", "buy; menuselect 8; menuselect 1; ", 650},
    Purchase{"Kevlar Vest & Helmet", "buy; menuselect 8; menuselect 2; ", 1000},
    Purchase{kArmourBoth, "buy; menuselect 8; menuselect 2; buy; menuselect 8; menuselect 1; "},
};

// The second flashbang repeats the menu selection without a second "buy; ".
constexpr std::array kFlashbangs = {
    Purchase{"1", "buy; menuselect 8; menuselect 3; ", 200},
    Purchase{"2", "buy; menuselect 8; menuselect 3; menuselect 8; menuselect 3; ", 400},
};

// One grenade only, at 300.
constexpr std::array kGrenades = {Purchase{"1", "buy; menuselect 8; menuselect 4; ", 300}};

// The entry reads back under a fixed item name, whatever this entry says.
constexpr std::array kKits = {Purchase{"Yes", "buy; menuselect 8; menuselect 5; ", 200}};

// Each list holds messages as the player picks them; writtenMessage swaps in a written form for
// any that the game would misread.
constexpr std::array kEnemySpotted = {
    "The enemy has a stronghold on our base!"sv,
    "I'm surrounded! Need another way in!"sv,
    "Snipers everywhere - GO GO GO!"sv,
    "Enemy spotted on roof - assaulting..."sv,
    "Enemy spotted on ground - assaulting..."sv,
    "Enemy spotted, heading to our base!"sv,
    "Enemy spotted, headng to the enemy base!"sv,
    "Enemy spotted in sewer, cut him off!"sv,
    "They're everywhere - assume stealth movements!"sv,
    "Watch the top right hand corner of your screen for my kill."sv,
};

// Messages are stored exactly as the player sees them in the composer's list, spelling included.
constexpr std::array kFallback = {
    "Fallback and regroup at our base!"sv,
    "There are too many of them, fallback!"sv,
    "Retreat!"sv,
    "I am under heavy attack, retreating!"sv,
};

constexpr std::array kTakeTheLead = {
    "You take the point, I'll watch your back."sv, "I'll stay and snipe - GO GO GO!"sv,
    "I am low on health - take the lead!"sv,       "I am low on ammo - take the lead!"sv,
    "I'll take the point - watch my back!"sv,      "Need your assistance sniper - cover me!"sv,
    "I'm going in - cover requested!"sv,           "Reloading - take the point."sv,
};

constexpr std::array kNeedAssistance = {
    "I'm taking bullets - need immediate assistance!"sv,
    "I'm on my own out here - backup!"sv,
    "I'm low on health - backup requested!"sv,
    "Help me - for God's sake - HELP ME!"sv,
    "I need immediate assistance - they are everywhere!"sv,
    "Hostiles spotted, need assistance!"sv,
    "I'm going in - watch my back!"sv,
    "Everyone - GO GO GO!"sv,
    "Ouch - that really hurt. Take the point while I find a band-aid."sv,
};

constexpr std::array kQuestions = {
    "Where is the C4 explosive?"sv,
    "Can someone buy me a gun? I am low on money."sv,
    "What is the enemy's position?"sv,
    "What is your position?"sv,
};

constexpr std::array kMisc = {
    "Someone with a bomb defuser get over here now!"sv,
    "Drop me the C4 - I'll take it home!"sv,
    "The terrorists have planeted the bomb. WE'RE ALL GOING TO DIE!"sv,
    "In 30 seconds your head is going to go bang bang."sv,
    "Nice kill!"sv,
};

constexpr std::array kHumorousInsults = {
    "I'll shove my thumb up your butt hole if you're not careful!"sv,
    "You sick little fuck, I piss on your grave!"sv,
    "You donkey-raping shiteater!"sv,
    "If you need that part of you skull back, it's right over there on the wall."sv,
    "I had to do it. You understand. ;-)"sv,
    "Did I ever tell you about the time I boofed your dad?"sv,
    "The weak die mercilessly."sv,
    "Oh, my! That certainly was messy."sv,
    "Damn I'm good!"sv,
    "Your blood looks pretty."sv,
    "That'll teach you bitch hoe!"sv,
    "Hey, come on. You almost hurt me that time."sv,
    "Mmm... blood."sv,
    "I'm going to have to smash your fucking face in."sv,
    "How about I blow your head off now with my .44?"sv,
    "I do not appreciate being murdered violently."sv,
    "Death will not stop me. I will make you pay."sv,
    "I'm going to cut your legs off now mother F**KER."sv,
    "I'M GOING TO SCOOP YOUR HEART OUT WITH A SPOON."sv,
    "Today is a good day to die."sv,
    "Curse you God, for making me this way!"sv,
    "If you even so much as touch me again I kill your whole fucking family."sv,
};

// Each Topic's span refers to one of the message arrays above, so those arrays must be declared
// first; the order here is the order topics() gives.
const std::array kTopics = {
    Topic{"Enemy Spotted", kEnemySpotted},
    Topic{"Fallback", kFallback},
    Topic{"Take the Lead", kTakeTheLead},
    Topic{"Need Assistance", kNeedAssistance},
    Topic{"Humorous Insults", kHumorousInsults},
    Topic{"Questions", kQuestions},
    Topic{"Misc", kMisc},
};

// Two fragments end in a blank and are written so.
constexpr std::array kRadioCommands = {
    Pair{"Cover Me", "radio1; menuselect 1"},
    Pair{"You Take the Point", "radio1; menuselect 2"},
    Pair{"Hold This Position", "radio1; menuselect 3"},
    Pair{"Circle Around Back", "radio1; menuselect 4"},
    Pair{"Follow Me", "radio1; menuselect 5"},
    Pair{"Meet at the Rendezvous Point", "radio1; menuselect 6"},
    Pair{"Go", "radio2; menuselect 1"},
    Pair{"Fall Back", "radio2; menuselect 2"},
    Pair{"Stick Together Team", "radio2; menuselect 3"},
    Pair{"Get in Position", "radio2; menuselect 4"},
    Pair{"Storm the Front", "radio2; menuselect 5"},
    Pair{"Report In", "radio2; menuselect 6"},
    Pair{"Affirmative/Roger", "radio3; menuselect 1"},
    Pair{"Enemy Spotted", "radio3; menuselect 2"},
    Pair{"Need Backup", "radio3; menuselect 3 "},
    Pair{"Sector Clear", "radio3; menuselect 4 "},
    Pair{"I'm in Position", "radio3; menuselect 5"},
    Pair{"Reporting In", "radio3; menuselect 6"},
    Pair{"She's gonna Blow!", "radio3; menuselect 7"},
    Pair{"Negative", "radio3; menuselect 8"},
};

// The game would end the message at the semicolon and run "-)" as a command.
constexpr std::array kWrittenMessages = {
    Pair{"I had to do it. You understand. ;-)", "I had to do it. You understand. :-)"},
};

// Both values end in a blank, so a message can be appended to them directly.
constexpr std::array kDirections = {
    Pair{"Team Only", "say_team "},
    Pair{"Everyone", "say "},
};

// `key` picks the field to compare. The result is an iterator of the given table, so each caller
// compares it with that same table's end.
template <typename Table, typename Key>
auto findByName(const Table& table, std::string_view name, Key key) {
  return std::find_if(table.begin(), table.end(),
                      [&](const auto& row) { return key(row) == name; });
}

}  // namespace

// Each accessor returns a span over its static array, in declaration order.
std::span<const std::string_view> keyNames() {
  return kKeyNames;
}
std::span<const Purchase> weapons() {
  return kWeapons;
}
std::span<const Purchase> pistols() {
  return kPistols;
}
std::span<const Purchase> ammunition() {
  return kAmmunition;
}
std::span<const Purchase> armour() {
  return kArmour;
}
std::span<const Purchase> flashbangs() {
  return kFlashbangs;
}
std::span<const Purchase> grenades() {
  return kGrenades;
}
std::span<const Purchase> kits() {
  return kKits;
}
std::span<const Topic> topics() {
  return kTopics;
}
// The fragments come out as written, trailing blanks included; buy_reading rejoins their tokens
// before comparing.
std::span<const Pair> radioCommands() {
  return kRadioCommands;
}

std::string_view writtenMessage(std::string_view entry) {
  // An entry with no written form comes back unchanged, as the same view: "Nice kill!" is returned
  // as it stands.
  return findValue(kWrittenMessages, entry).value_or(entry);
}
std::span<const Pair> directions() {
  return kDirections;
}

std::optional<Purchase> findPurchase(std::span<const Purchase> table, std::string_view entry) {
  const auto it = findByName(table, entry, [](const Purchase& p) { return p.entry; });
  // The returned row is a copy, but its string_views still point into the static tables.
  return it == table.end() ? std::nullopt : std::optional(*it);
}

std::optional<std::string_view> findValue(std::span<const Pair> table, std::string_view entry) {
  const auto it = findByName(table, entry, [](const Pair& p) { return p.entry; });
  // Returns the value field of the first row whose entry matches, or nullopt when none does.
  return it == table.end() ? std::nullopt : std::optional(it->value);
}

std::optional<Topic> findTopic(std::string_view name) {
  // Looks in kTopics directly; names match exactly, so "misc" does not find Misc.
  const auto* const it = findByName(kTopics, name, [](const Topic& t) { return t.name; });
  return it == kTopics.end() ? std::nullopt : std::optional(*it);
}

}  // namespace vornix::catalogue
