/*
 * Checks the scene's objects and components: how components are found, when their hooks run, how
 * objects are cloned, sent messages, placed and destroyed. Most tests attach a Probe, which writes
 * its hooks to a journal and carries a field, references and a message handler to look at
 * afterwards. Counter and Plain serve the search by class alone.
 */
#include "Engine/Scene/Scene.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Scene/HandlerTable.h"
#include "Tests/Support/RuntimeTest.h"

namespace Tests
{
namespace
{

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using SceneTest = RuntimeTest;

struct Probe : Component
{
    // Shared by all probes, so it outlives the one that writes to it. It also carries over from
    // one test to the next, so a test that compares it has to clear it first.
    static inline std::string Journal;
    int Number = 0;
    Ref<SceneObject> Inside, Outside;
    // Starts as a lambda that does nothing, because calling an empty std::function throws.
    std::function<void()> WhenDisabled = [] {};

    void Describe(Fields& fields) override { fields("number", Number)("inside", Inside)("outside", Outside); }
    void OnCreated() override { Journal += "created "; }
    void OnEnable() override { Journal += "on "; }
    void OnDisable() override
    {
        Journal += "off ";
        WhenDisabled();
    }
    void OnDestroyed() override { Journal += "destroyed "; }
    void Update() override { Journal += "update "; }

    void RegisterHandlers(HandlerTable& handlers) override { DORVO_HANDLER(handlers, Take); }
    void Take(int number) { Number = number; }
};

struct Counting
{
    virtual ~Counting() = default;
    virtual int Count() const = 0;
};

struct Padding
{
    virtual ~Padding() = default;
    // Moves the Counting part further from the start of a Counter, so that a pointer which is
    // reinterpreted instead of cast points at the wrong bytes.
    char Bytes[24] = {};
};

/// Its Padding and Counting parts lie away from its Component part, so a cast to them moves the address.
struct Counter : Component, Padding, Counting
{
    int Count() const override { return 7; }
};

struct Plain : Component
{};

TEST_F(SceneTest, ComponentsAreFoundByAnyOfTheirClassesWhereverThatLiesInThem)
{
    SceneObject& object = Scene::Get().Create("Object");
    Plain& plain = object.AddComponent<Plain>();
    Counter& counter = object.AddComponent<Counter>();

    // The second round answers from what the first has learnt about each class.
    for (int round = 0; round < 2; ++round)
    {
        EXPECT_EQ(object.FindComponent<Plain>(), &plain);
        EXPECT_EQ(object.FindComponent<Counter>(), &counter);
        EXPECT_EQ(object.FindComponent<Padding>(), static_cast<Padding*>(&counter));
        // An assertion that ends the test, because the next line follows the pointer.
        ASSERT_EQ(object.FindComponent<Counting>(), static_cast<Counting*>(&counter));
        EXPECT_EQ(object.FindComponent<Counting>()->Count(), 7);
        EXPECT_EQ(ComponentCast<Counting>(&plain), nullptr);
        EXPECT_EQ(ComponentCast<Plain>(&counter), nullptr);
        EXPECT_EQ(ComponentCast<Counting>(nullptr), nullptr);
        EXPECT_EQ(object.GetComponentsInChildren<Component>().size(), 2);
    }
}

TEST_F(SceneTest, HooksFollowTheWholeHierarchy)
{
    Probe::Journal.clear();
    SceneObject& parent = Scene::Get().Create("Parent");
    // Under an inactive parent the probe is created but not enabled, so the first Step writes no
    // update.
    parent.SetActive(false);
    const Ref probe = parent.CreateChild("Child").AddComponent<Probe>();
    Step();
    // No frame passes between the switches, so on, off and on follow one another without an
    // update. The Step after them writes the only one.
    for (const bool active : {true, false, true})
        parent.SetActive(active);
    Step();
    Destroy(&parent);
    Step();

    EXPECT_EQ(Probe::Journal, "created on off on update off destroyed ");
    // The Ref outlives its component, and following it then throws an error that names the class.
    EXPECT_THAT([&] { probe->Take(1); }, testing::ThrowsMessage<Error>("destroyed Probe"));
}

TEST_F(SceneTest, AHookMayDestroyItsOwnAncestor)
{
    SceneObject& parent = Scene::Get().Create("Parent");
    SceneObject& child = parent.CreateChild("Child");
    const Ref sibling = parent.CreateChild("Sibling");
    // Destroying the child disables its probe, whose hook destroys the parent while the child's
    // own destruction is still under way. The sibling must go as well, and the child must not be
    // destroyed twice.
    child.AddComponent<Probe>().WhenDisabled = [&] { Destroy(&parent); };
    Destroy(&child);
    Step();
    EXPECT_FALSE(sibling);
    EXPECT_EQ(Scene::Get().Root().ChildCount(), 0);
}

TEST_F(SceneTest, ACloneTakesTheFieldsAndTurnsInnerReferences)
{
    SceneObject& outside = Scene::Get().Create("Outside");
    SceneObject& original = Scene::Get().Create("Card");
    original.CreateChild("Frame").CreateChild("Icon");
    Fields fields(original.AddComponent<Probe>());
    fields.Set("number", "7");
    // A bare name is found at any depth below the object, here in Frame, while a path with ".."
    // leads out of it.
    fields.Set("inside", "Icon");
    fields.Set("outside", "../Outside");
    // A failed Set leaves the field as it was: the copy below still gets its reference to Icon.
    EXPECT_THROW(fields.Set("inside", "Nothing"), Error);

    // The copy's inner reference must point to its own Icon, not to the original's, while the
    // outer one stays on the same object.
    SceneObject& copy = original.Clone(outside);
    EXPECT_EQ(copy.GetComponent<Probe>()->Number, 7);
    EXPECT_EQ(copy.GetComponent<Probe>()->Inside->Path(), "Outside/Card(Clone)/Frame/Icon");
    EXPECT_EQ(copy.GetComponent<Probe>()->Outside.Get(), &outside);
}

TEST_F(SceneTest, AMessageReachesAHiddenObjectAndAWrongArgumentIsLogged)
{
    SceneObject& object = Scene::Get().Create("Object");
    const auto& probe = object.AddComponent<Probe>();
    object.SetActive(false);
    EXPECT_FALSE(object.SendMessage("Give", 1));
    EXPECT_TRUE(object.SendMessage("Take", 2));
    // The handler takes an int, so the text is logged and not delivered, and the number stays 2.
    object.SendMessage("Take", "three");
    EXPECT_EQ(probe.Number, 2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("expected a payload of int")));
}

TEST_F(SceneTest, RectanglesFollowTheirAnchorsAndMayKeepTheirPlaceOnScreen)
{
    SceneObject& panel = Scene::Get().Create("Panel");
    SceneObject& bar = panel.CreateChild("Bar");
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetOffsets({10, -40}, {-10, 0});
    panel.SetSize({200, 100});
    panel.SetScale(2);
    panel.SetLocalPosition({0, 100});
    // In the panel, which reaches from (-100, -50) to (100, 50), the bar spans -90 to 90 and 10 to
    // 50. The scale of 2 makes that -180 to 180 and 20 to 100, and the panel's position adds 100
    // to y.
    EXPECT_EQ(bar.ScreenRect(), (Rect{{-180, 120}, {180, 200}}));

    bar.SetParent(Scene::Get().Root(), Keep::ScreenPlace);
    EXPECT_EQ(bar.ScreenPosition(), Vec2(0, 160));
    // The bar takes over the panel's scale, since its new parent no longer supplies it.
    EXPECT_EQ(bar.Scale(), Vec2(2, 2));
    // The bar is now a child of the root, so this would close a circle.
    EXPECT_THROW(Scene::Get().Root().SetParent(bar), Error);
}

}
}
