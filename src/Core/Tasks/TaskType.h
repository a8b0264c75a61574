/*
 * Names the kinds of story task and pairs each with its text in a table, so that a kind and its
 * text can be looked up from one place. The enum and the table are kept in step by hand: a new
 * kind needs an entry in both.
 */
#pragma once

#include "Platform/Base/EnumNames.h"

namespace Fablekit {

/// The kinds of story task. A name is the "task" text of a scenario's task object.
enum class TaskType {
    // Value 0, so a value-initialised `TaskType{}` is this kind and not `empty_task`.
    input_your_hero_name,
    save,
    hero_dialog,
    narrator_dialog,
    tutorial_dialog,
    other_hero_dialog,
    play_sound,
    stop_sounds,
    hero_dialog_chose,
    play_animation,
    set_bg,
    change_bg,
    auto_check_premium,
    complete_chapter,
    goto_part,
    continue_part,
    force_change_outfit,
    force_change_head,
    force_change_character,
    reward_player,
    show_item,
    show_photo,
    customize,
    lock_customize,
    unlock_customize,
    options_check,
    // The kind that a `TaskBase` has until `SetTaskType` gives it another.
    empty_task,
    interrupt,
    unforce_change_outfit,
    unforce_change_head,
    check_idfa,
    ask_idfa,
    meet_girl,
    check_tutorial,
    check_config,
    show_audio_message,
};

// The unnamed argument carries no value that is read: its type alone picks this overload among
// those of other enums.
constexpr auto NameTable(TaskType) {
    using enum TaskType;
    // The length is deduced from the rows, so a kind left out of the table still compiles. Each
    // text repeats its enumerator letter for letter; renaming one alone changes which scenario
    // text stands for the kind.
    return std::to_array<EnumName<TaskType>>({
        {input_your_hero_name, "input_your_hero_name"},
        {save, "save"},
        {hero_dialog, "hero_dialog"},
        {narrator_dialog, "narrator_dialog"},
        {tutorial_dialog, "tutorial_dialog"},
        {other_hero_dialog, "other_hero_dialog"},
        {play_sound, "play_sound"},
        {stop_sounds, "stop_sounds"},
        {hero_dialog_chose, "hero_dialog_chose"},
        {play_animation, "play_animation"},
        {set_bg, "set_bg"},
        {change_bg, "change_bg"},
        {auto_check_premium, "auto_check_premium"},
        {complete_chapter, "complete_chapter"},
        {goto_part, "goto_part"},
        {continue_part, "continue_part"},
        {force_change_outfit, "force_change_outfit"},
        {force_change_head, "force_change_head"},
        {force_change_character, "force_change_character"},
        {reward_player, "reward_player"},
        {show_item, "show_item"},
        {show_photo, "show_photo"},
        {customize, "customize"},
        {lock_customize, "lock_customize"},
        {unlock_customize, "unlock_customize"},
        {options_check, "options_check"},
        {empty_task, "empty_task"},
        {interrupt, "interrupt"},
        {unforce_change_outfit, "unforce_change_outfit"},
        {unforce_change_head, "unforce_change_head"},
        {check_idfa, "check_idfa"},
        {ask_idfa, "ask_idfa"},
        {meet_girl, "meet_girl"},
        {check_tutorial, "check_tutorial"},
        {check_config, "check_config"},
        {show_audio_message, "show_audio_message"},
    });
}

} // namespace Fablekit
