/*
 * Decides whether a row of the level unlock table is open and, if not, what tells the player why.
 * A gate has one main condition and a comma-separated list of alternatives, and one that holds is
 * enough to open it. Each condition goes through Check, which tests it with Holds and on failure
 * lets Explain write over the tip. The tip is shared by the whole evaluation, so the last failure
 * that has words of its own decides it.
 */
#include "Game/Utility/Unlocks.h"

#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Hero/PropLevelInfo.h"
#include "Game/Data/Hero/RoleInfo.h"
#include "Game/Data/Mine/MineInfo.h"
#include "Game/Data/Progress/LevelInfo.h"
#include "Game/Data/Quests/MainLineInfo.h"
#include "Game/Data/Types/UnlockType.h"
#include "Game/Utility/CommonUtils.h"
#include "Game/Views/Common/MsgPopView.h"

namespace Game::inline Utility
{
namespace
{

bool Holds(UnlockType type, int value)
{
    switch (type)
    {
    case UnlockType::Level: return Player().LevelInfo->RecordLevelId() >= value;
    case UnlockType::Mine: return Player().MineInfo->Meter >= value;
    case UnlockType::MainLine:
    {
        // The index must have moved past the value: for a value of 5 the gate is shut at index 5
        // and open at 6.
        const int current = Player().MainLineInfo->GetMainLineUnLockIndex();
        return current > value || current == -1; // Finishing the last quest must not shut the gates again.
    }
    // Holds just while this very quest is the current one and finished. Once the index moves on,
    // it fails again.
    case UnlockType::MainLineCanGet:
        return Player().MainLineInfo->GetMainLineUnLockIndex() == value && Player().MainLineInfo->MainLineIsFinsh();
    case UnlockType::ASPD: return Player().PropLevelInfo->ASPDLevel >= value;
    case UnlockType::DoubleShot: return Player().PropLevelInfo->DoubleShotLevel >= value;
    case UnlockType::RoleCount: return Player().RoleInfo->HeroCount() >= value;
    default: return false;
    }
}

/// What a failing condition asks for. Some kinds have no words of their own, and leave the tip as it is.
void Explain(UnlockType type, int value, std::string& tip)
{
    switch (type)
    {
    case UnlockType::Level:
    {
        // The value is the id of a level, not the number a player sees, so the text is made from
        // the row's difficulty and level.
        const LevelConfig& level = *Tables().GetLevel(value);
        tip = Format(Word("UnlockAtLevel"), CommonUtils::GetLevelDifficultyShow(level.Difficulty) + level.Level);
        break;
    }
    case UnlockType::Mine: tip = Format(Word("UnlockTest1"), value); break;
    // Widened before the subtraction, so that a value far below BaseId cannot overflow an int.
    case UnlockType::MainLine: tip = Format(Word("UnlockTest2"), int64_t{value} - MainLineInfo::BaseId); break;
    case UnlockType::ASPD: tip = Format(Word("UnlockTest3"), value); break;
    case UnlockType::DoubleShot: tip = Format(Word("UnlockTest4"), value); break;
    case UnlockType::TraitCount:
    case UnlockType::MainLineCanGet:
    case UnlockType::RoleCount: break;
    default: tip = Word("GearView_Image_Text");
    }
}

bool Check(int type, int value, std::string& tip)
{
    const bool holds = Holds(static_cast<UnlockType>(type), value);
    if (!holds)
        Explain(static_cast<UnlockType>(type), value, tip);
    return holds;
}

bool CheckAlternatives(const LevelUnlockConfig& gate, std::string& tip)
{
    // Types and thresholds pair up by position, the second type with the second threshold. An
    // empty type column means that there are no alternatives.
    const std::vector<std::string> types = Split(gate.UnlockTypeOR, ',');
    if (types.front().empty())
        return false;
    const std::vector<std::string> values = Split(gate.UnlockValueOR, ',');
    for (size_t i = 0; i < types.size(); ++i)
    {
        // Surplus thresholds are ignored, but a missing one throws. That happens only if the loop
        // gets so far, as an earlier alternative that holds returns first.
        if (i == values.size())
            throw Error(Format("gate {0} has more alternatives than thresholds", gate.Id));
        if (Check(ToInt(ParseDouble(types[i])), ToInt(ParseDouble(values[i])), tip))
            return true;
    }
    return false;
}

}

bool CommonUtils::GetLevelUnlockValue(int id, std::string& tipStr, bool isShowTip, const Action& callback)
{
    const LevelUnlockConfig& gate = *Tables().GetLevelUnlock(id);
    tipStr.clear();
    // A negative type marks a gate without conditions. Its alternatives are not read and the
    // callback does not run.
    if (gate.UnlockType < 0)
        return true;

    // Both results are taken before they are combined. Written as one short-circuit expression, a
    // main condition that holds would skip the alternatives and with them the callback. The tip
    // may therefore have text even when the gate is open.
    const bool byMainCondition = Check(gate.UnlockType, gate.UnlockValue, tipStr);
    const bool byAlternative = CheckAlternatives(gate, tipStr);
    if (byAlternative)
        callback();

    const bool open = byMainCondition || byAlternative;
    if (!open && isShowTip)
        ShowToast(tipStr);
    return open;
}

bool CommonUtils::GetLevelUnlockValue(int id, bool isShowTip)
{
    std::string tip;
    return GetLevelUnlockValue(id, tip, isShowTip);
}

}
