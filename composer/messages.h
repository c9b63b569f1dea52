/*
 * Fixed texts the composition logic shows the user: refusals when a chosen alias or key is already
 * in use, and confirmations that name the file where inserted code went.
 */
#pragma once

#include <string_view>

// What the composition logic tells the user.
namespace vornix::messages {

inline constexpr std::string_view kAliasInUse =
    "Please choose another alias - that alias is already in use!";
inline constexpr std::string_view kKeyInUse =
    "Please choose another key - that key is already in use!";
inline constexpr std::string_view kAliasInserted =
    "Alias code has been inserted into autoexec file.";
inline constexpr std::string_view kBindInserted = "Bind code has been inserted into config file.";
inline constexpr std::string_view kChatInserted = "Chat code has been inserted into config file.";
inline constexpr std::string_view kRadioInserted = "Radio code has been inserted into config file.";
// This message speaks of alias code and a CFG file, unlike the chat and radio texts above it.
inline constexpr std::string_view kChatRadioInserted =
    "Alias code has been inserted into CFG file.";

}  // namespace vornix::messages
