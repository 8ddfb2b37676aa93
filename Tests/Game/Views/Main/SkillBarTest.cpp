/*
 * Plays battles with the skill bar and checks when its two slots cool down. Tables have to be
 * written before Begin, because Begin launches the game; it then sets the release mode, grants
 * three skills, waits for an enemy and fills slots 0 and 1. The tests read those slots through the
 * buttons One and Two.
 */
#include "Game/Data/Items/SkillInfo.h"
#include "Game/Views/Main/DorvoBattleSkillItem.h"
#include "Tests/Game/Support/SessionTest.h"

namespace Tests
{
namespace
{

constexpr int Acorn = 2101, Thorns = 2102, Warcry = 2103;

/// Two open slots, and enemies that last.
struct SkillBarTest : SessionTest
{
    void SetUp() override
    {
        WriteTable("prop", R"({"1": {"base": 0}, "2": {"base": 1000000000}})");
        WriteTable("levelUnlock", R"({"1": {"unlockType": -1}, "2": {"unlockType": -1}})");
    }

    void Begin(int first, int second, int mode)
    {
        Launch();
        Progress().SetSkillReleaseModel(mode);
        Player().SkillInfo->AddSkills({Acorn, Thorns, Warcry}, GainSource::None);
        RunUntil([] { return !Battle().GetFremaAllHurtEnemy().empty(); });
        Player().SkillInfo->EquipSkill(0, first);
        Player().SkillInfo->EquipSkill(1, second);
    }

    static DorvoBattleSkillItem& Slot(const std::string& name)
    {
        return *At("Skill" + name + "Btn").GetComponent<DorvoBattleSkillItem>();
    }
    // Waiting out the cooldown that the slots share does not count, so true means that the slot is
    // on a cooldown of its own.
    static bool IsCooling(const std::string& name) { return Slot(name).IsInCD() && !Slot(name).IsInOnlyCommonCD(); }
};

TEST_F(SkillBarTest, AutomaticSkillsGoInSlotOrderHalfASecondApart)
{
    Begin(Acorn, Thorns, LevelInfo::AutomaticSkills);
    RunUntil([] { return IsCooling("One"); });
    // 0.45 seconds is just short of the half second and 0.45 + 0.2 = 0.65 is just past it, so the
    // two checks bracket the gap.
    Run(0.45);
    EXPECT_TRUE(Slot("Two").IsInOnlyCommonCD());
    Run(0.2);
    EXPECT_TRUE(IsCooling("Two"));

    Main().ResetSKillCD(Thorns);
    EXPECT_TRUE(IsCooling("One"));
    EXPECT_FALSE(Slot("Two").IsInCD());
}

TEST_F(SkillBarTest, ChangingASlotDoesNotDodgeItsCooldownAndEmptyingItDoesNotJamIt)
{
    Begin(Acorn, 0, LevelInfo::ManualSkills);
    Run(1);
    EXPECT_FALSE(IsCooling("One"));
    Main().CallUIEvent("OnViewSkillOneBtnClicked");
    RunUntil([] { return IsCooling("One"); });

    Player().SkillInfo->EquipSkill(0, Thorns);
    Run(1);
    // Id 0 empties the slot while the cooldown that Acorn started is still running.
    Player().SkillInfo->EquipSkill(0, 0);
    EXPECT_TRUE(IsCooling("One"));
    RunUntil([] { return !Slot("One").IsInCD(); });
}

TEST_F(SkillBarTest, ASkillThatFailsDoesNotStopTheOthers)
{
    WriteTable("skill", R"({"2102": {"skilPrefab": "no_such_template"}})");
    Begin(Thorns, Warcry, LevelInfo::AutomaticSkills);
    for (int round = 0; round < 2; ++round)
    {
        // The second round shows that the slot behind the failing one goes on being used, not just
        // once.
        Main().ResetSKillCD(DorvoMainView::AllSkills);
        RunUntil([] { return IsCooling("Two"); });
    }
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("no_such_template")));
}

}
}
