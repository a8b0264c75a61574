/*
 * Checks the life of the singleton bases and the history of the state machine. Small types derived
 * from them append words to one shared string, and a test compares that string as a whole, so both
 * the number and the order of the calls matter. The string has to be empty when such a test
 * begins.
 */
#include "Support/RuntimeTest.h"
#include "VemraSDK/Generic/Singletons.h"
#include "VemraSDK/Generic/StateMachine.h"

namespace Fablekit {
namespace {

using namespace testing;

std::string trace;

struct Placed : GenericMBSingletone<Placed> {
    void OnAwakeAction() override { trace += "awake "; }
};
struct Kept : DontDestroyOnLoadSingleton<Kept> {};
struct Explicit : ObjectInstance<Explicit> {};

using Singletons = RuntimeTest;

TEST_F(Singletons, KeepTheFirstInstanceAndReadAsAbsentOnceItIsGone) {
    EXPECT_FALSE(Placed::Instance());
    Placed::CreateInstance();
    const auto duplicate = SceneObject::Create("second").AddComponent<Placed>();
    // Asking for `Kept` makes its instance, unlike `Placed`, which has to be created first.
    const auto kept = Kept::Instance();
    const auto keptDuplicate = SceneObject::Create("second").AddComponent<Kept>();
    driver.RunFrame();
    EXPECT_FALSE(duplicate || keptDuplicate);
    // The duplicate's awake action runs as well, although the duplicate doesn't survive the frame,
    // hence two words.
    EXPECT_EQ(trace, "awake awake ");
    EXPECT_TRUE(Logged("Placed _instance == null. Destroying"));
    EXPECT_EQ(Placed::Instance()->Object().Name(), "Placed");
    EXPECT_TRUE(Kept::Instance() == kept);

    Placed::Instance()->Object().Destroy();
    driver.RunFrame();
    EXPECT_FALSE(Placed::InstanceExist());
    EXPECT_THAT([] { Explicit::Instance(); }, ThrowsMessage<NullReferenceError>("Instance of Explicit doesn't exist"));
}

struct Plain : IState {
    void Enter() override { trace += "+plain "; }
    void Exit() override { trace += "-plain "; }
};

struct Loaded : IPayloadedState<int> {
    void Enter(int payload) override { trace += "+" + std::to_string(payload) + " "; }
    void Exit() override { trace += "-loaded "; }
};

struct Factory : IStateFactory {
    // Any type but `Plain` yields `loaded`. The pointers lead to the factory's own members, so
    // they are valid only as long as the factory lives.
    IExitable* FindState(std::type_index type) override {
        return type == typeid(Plain) ? static_cast<IExitable*>(&plain) : &loaded;
    }
    Plain plain;
    Loaded loaded;
};

struct Machine : StateMachine<IExitable> {
    Machine() : StateMachine(std::make_shared<Factory>()) {}
};

TEST(StateMachine, GoesBackOneStepWithThePayloadItHad) {
    Machine machine;
    machine.Enter<Loaded, int>(7);
    EXPECT_FALSE(machine.Back());
    machine.Enter<Plain>();
    // Going back swaps the two latest states: the first call leaves Plain for Loaded with its 7,
    // the second returns to Plain.
    machine.Back();
    machine.Back();
    EXPECT_EQ(machine.ActiveStateType(), std::type_index(typeid(Plain)));
    machine.Dispose();
    EXPECT_FALSE(machine.ActiveStateType());
    EXPECT_EQ(trace, "+7 -loaded +plain -plain +7 -loaded +plain -plain ");
}

} // namespace
} // namespace Fablekit
