#include "RunCheck.h"

#include "Core/Configuration/Entities/PartId.h"
#include "Core/Tasks/ChoseOption.h"
#include "Core/Tasks/TaskRun.h"
#include "Core/Tasks/TaskType.h"

#include <algorithm>
#include <map>

namespace Fablekit::Pack {
namespace {

/// A chapter's first parts set their backgrounds at once, so that there a change of background does not wait.
constexpr int LastPartWithInstantBackgrounds = 1;
/// Of the parts that jump round, the refusal names this many.
constexpr size_t NamedPartsOfARing = 5;

std::string TextOf(const Json& task, const char* key) {
    const Json& value = Optional(task, key);
    return value.is_string() ? value.get<std::string>() : "";
}

/// What running a task does to the run it is in: the parts it may jump to, whether it may go on to the next task of
/// the part, and whether it may show something and wait for the reader.
struct Effect {
    std::vector<std::string> jumps;
    bool goesOn = false;
    bool waits = false;

    void Add(const Effect& other) {
        jumps.insert(jumps.end(), other.jumps.begin(), other.jumps.end());
        goesOn |= other.goesOn;
        waits |= other.waits;
    }
};

Effect EffectOf(const Json& task, int partNumber) {
    using enum TaskType;
    const auto branches = [&](std::initializer_list<const char*> keys) {
        Effect effect;
        for (const char* key : keys)
            if (task.contains(key))
                effect.Add(EffectOf(task.at(key), partNumber));
        return effect;
    };
    switch (ParseEnum<TaskType>(TextOf(task, "task")).value_or(empty_task)) {
    case goto_part:
        return {{TextOf(task, "goto")}};
    case complete_chapter:
        return {};
    case auto_check_premium:
        return branches({"branch_true", "branch_false"});
    case options_check: {
        Effect effect = branches({"default_task"});
        for (const Json& branch : Optional(task, "brunches"))
            effect.Add(EffectOf(Optional(branch, "execute"), partNumber));
        return effect;
    }
    case check_config: {
        Effect effect = branches({"execute"});
        effect.goesOn = true;
        return effect;
    }
    case change_bg:
        if (partNumber <= LastPartWithInstantBackgrounds)
            return {{}, true};
        return {{}, false, true};
    case hero_dialog:
    case narrator_dialog:
    case tutorial_dialog:
    case other_hero_dialog:
    case hero_dialog_chose:
    case input_your_hero_name:
    case show_item:
    case show_photo:
    case show_audio_message:
    case customize:
    case play_animation:
    case reward_player:
        return {{}, false, true};
    default:
        return {{}, true};
    }
}

class RunCheck {
public:
    RunCheck(const Path& file, const Json& parts) : _file(file), _parts(parts) {}

    void Check() {
        for (const auto& part : _parts.items())
            CheckAnswers(part.value(), "part \"" + part.key() + "\"");
        for (const auto& part : _parts.items())
            Measure(part.key());
        for (const auto& part : _parts.items()) {
            const std::string where = "part \"" + part.key() + "\"";
            CheckRun(StretchOf(part.key(), 0), where);
            for (size_t step = 0; step + 1 < Tasks(part.key()).size(); ++step)
                if (EffectOf(Tasks(part.key())[step], PartId::Number(part.key())).waits)
                    CheckRun(StretchOf(part.key(), step + 1), where + ", task " + std::to_string(step + 2));
        }
    }

private:
    /// The tasks that run one after another in a part from one task on, up to one that may wait or leave the part.
    struct Stretch {
        long long steps = 0;
        /// Each with the steps that come before it.
        std::vector<std::pair<long long, std::string>> jumps;
    };

    /// A part on the way of the walk that measures the runs.
    struct Visit {
        std::string part;
        Stretch stretch;
        size_t next = 0;
    };

    [[noreturn]] void Fail(const std::string& where, const std::string& problem) const {
        throw FileError(_file, where + ": " + problem);
    }

    const Json& Tasks(const std::string& part) const { return _parts.at(part); }

    void CheckAnswers(const Json& tasks, const std::string& where) const {
        for (size_t step = 0; step < tasks.size(); ++step)
            CheckAnswersOf(tasks[step], where + ", task " + std::to_string(step + 1));
    }

    void CheckAnswersOf(const Json& task, const std::string& where) const {
        if (!task.is_object())
            return;
        const Json& answers = Optional(task, "chose");
        if (answers.is_array() && answers.size() > ChoseOption::MostPerChoice)
            Fail(where, "the choice holds " + std::to_string(answers.size()) + " answers, more than the " +
                            std::to_string(ChoseOption::MostPerChoice) + " that a choice may hold");
        for (const Json& answer : answers)
            CheckAnswersOf(Optional(answer, "execute"), where + ", answer \"" + TextOf(answer, "chose_id") + "\"");
        for (const Json& branch : Optional(task, "brunches"))
            CheckAnswersOf(Optional(branch, "execute"), where);
        for (const char* nested : {"branch_true", "branch_false", "default_task", "execute"})
            if (task.contains(nested))
                CheckAnswersOf(task.at(nested), where);
    }

    Stretch StretchOf(const std::string& part, size_t from) const {
        Stretch stretch;
        const Json& tasks = Tasks(part);
        for (size_t step = from; step < tasks.size(); ++step) {
            ++stretch.steps;
            const Effect effect = EffectOf(tasks[step], PartId::Number(part));
            for (const std::string& target : effect.jumps)
                if (_parts.contains(target))
                    stretch.jumps.emplace_back(stretch.steps, target);
            if (!effect.goesOn)
                break;
        }
        return stretch;
    }

    /// A jump enters the part, which is a step of the run too.
    long long Length(const Stretch& stretch) const {
        long long length = stretch.steps;
        for (const auto& [before, target] : stretch.jumps)
            length = std::max(length, before + 1 + _entered.at(target));
        return length;
    }

    void CheckRun(const Stretch& stretch, const std::string& where) const {
        if (const long long length = Length(stretch); length > TaskRun::MostSteps)
            Fail(where, "from here the story runs " + std::to_string(length) +
                            " tasks and parts without showing anything, more than the " +
                            std::to_string(TaskRun::MostSteps) + " that the app runs");
    }

    /// The longest run from the start of each part that the part leads to, walked without the stack of a call for
    /// each jump, which a long chain of parts would use up.
    void Measure(const std::string& first) {
        if (_entered.contains(first))
            return;
        std::vector<Visit> way{{first, StretchOf(first, 0)}};
        std::map<std::string, size_t> onTheWay{{first, 0}};
        while (!way.empty()) {
            Visit& visit = way.back();
            if (visit.next == visit.stretch.jumps.size()) {
                _entered[visit.part] = Length(visit.stretch);
                onTheWay.erase(visit.part);
                way.pop_back();
                continue;
            }
            const std::string target = visit.stretch.jumps[visit.next++].second;
            if (const auto ring = onTheWay.find(target); ring != onTheWay.end())
                FailRing(way, ring->second);
            if (!_entered.contains(target)) {
                onTheWay.emplace(target, way.size());
                way.push_back({target, StretchOf(target, 0)});
            }
        }
    }

    [[noreturn]] void FailRing(const std::vector<Visit>& way, size_t from) const {
        std::string parts;
        for (size_t index = from; index < way.size() && index < from + NamedPartsOfARing; ++index)
            parts += (parts.empty() ? "\"" : ", \"") + way[index].part + "\"";
        if (way.size() - from > NamedPartsOfARing)
            parts += " and " + std::to_string(way.size() - from - NamedPartsOfARing) + " more";
        Fail("part \"" + way[from].part + "\"", "the parts " + parts + " jump round without showing anything, " +
                                                    std::to_string(way.size() - from) +
                                                    " in the ring, and the app would stop the story");
    }

    const Path& _file;
    const Json& _parts;
    /// The longest run from entering each part measured so far.
    std::map<std::string, long long> _entered;
};

} // namespace

void CheckRuns(const Path& scenario, const Json& parts) { RunCheck(scenario, parts).Check(); }

} // namespace Fablekit::Pack
