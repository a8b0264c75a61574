/*
 * Runs small templates in a simulated app and checks what components, routines, canvases,
 * animators, tweens, labels and scroll views do there. Time moves when a test asks the driver for
 * frames or seconds, so the expected numbers can be worked out by hand. Probe writes a word into
 * the shared trace from its callbacks and routines, and tests compare the trace as an exact order.
 * Creating a Probe writes words too, so tests interested in later events clear the trace first.
 */
#include "Support/RuntimeTest.h"
#include "Platform/Runtime/Binder.h"
#include "Platform/Runtime/Clock.h"
#include "Platform/Ui/Tween.h"

namespace Fablekit {
namespace {

using namespace testing;

std::vector<std::string> trace;

class Probe : public Component {
public:
    Text title;
    Text spare;
    std::vector<Button> buttons;
    std::vector<Ref<Probe>> friends;
    Template cell;
    Vector2 spot;
    AnimationCurve curve;
    int fixedSteps = 0;

    // The exception goes to whoever awaits the routine; when it was started on its own, it ends up
    // among the faults that TakeFaults returns.
    Routine Inner() {
        co_await Seconds(0.5);
        throw std::runtime_error("inner");
    }

    Routine Outer() {
        trace.push_back("first step");
        try {
            co_await Inner();
        } catch (const std::exception& error) {
            trace.push_back(error.what());
        }
        // Switching the object off stops this very routine at its next wait, so the line after
        // NextFrame is not reached.
        Object().SetActive(false);
        co_await NextFrame();
        trace.push_back("never");
    }

protected:
    void Bind(Binder& view) override {
        view.OptionalField("title", title);
        view.OptionalField("spare", spare);
        view.OptionalField("buttons", buttons);
        view.OptionalField("friends", friends);
        view.OptionalField("cell", cell);
        view.OptionalField("spot", spot);
        view.OptionalField("curve", curve);
        view.Action<std::string>("Note", [](const std::string& note) { trace.push_back(note); });
    }
    void Awake() override { trace.push_back("awake"); }
    void OnEnable() override { trace.push_back("enable"); }
    void Start() override { trace.push_back("start"); }
    void FixedUpdate() override { ++fixedSteps; }
    void OnApplicationPause(bool paused) override { trace.push_back(paused ? "pause" : "return"); }
    void OnDisable() override { trace.push_back("disable"); }
    void OnDestroy() override { trace.push_back("destroy"); }
};

class Runtime : public RuntimeTest {
protected:
    Runtime() { ComponentTypes::Register<Probe>(); }

    // The body is pasted into the template under the id root, so its handlers can call root.send.
    // The frame run here lets Start happen before the probe is handed over.
    Ref<Probe> MakeProbe(const std::string& body = "", const std::string& type = "Behaviour") {
        const auto probe = Make(type + " { id: root; component: 'Probe'\n" + body + "\n}").GetComponent<Probe>();
        driver.RunFrame();
        return probe;
    }
};

TEST_F(Runtime, TakesAComponentThroughItsLife) {
    const Ref<Probe> probe = MakeProbe();
    driver.Wait(1);
    // One second at a fixed step of 0.02 s makes 50 steps.
    EXPECT_EQ(probe->fixedSteps, 50);
    const Action late = probe->Guard([] { trace.push_back("never"); });
    driver.Pause();
    driver.Wait(100);
    driver.Resume();
    probe->Object().Destroy();
    // Destroying is put off to the frame: the reference holds until then, and afterwards the
    // guarded action does nothing when called.
    EXPECT_TRUE(probe);
    driver.RunFrame();
    late();
    EXPECT_THAT(trace, ElementsAre("awake", "enable", "start", "pause", "return", "disable", "destroy"));
    EXPECT_THROW(probe->Object(), NullReferenceError);
    EXPECT_LT(Clock::Time(), 2);
}

TEST_F(Runtime, StepsNestedRoutinesAndStopsThemWithTheirObject) {
    const Ref<Probe> probe = MakeProbe();
    trace.clear();
    const RoutineHandle routine = probe->StartCoroutine(probe->Outer());
    // This second routine is due at the same moment as the one inside Outer. Outer was started
    // first and switches the object off, so this one is stopped before it throws; otherwise
    // TakeFaults would find two faults below instead of one.
    probe->StartCoroutine(probe->Inner());
    driver.Wait(0.48);
    EXPECT_THAT(trace, ElementsAre("first step"));
    driver.Wait(1);
    EXPECT_THAT(trace, ElementsAre("first step", "inner", "disable"));
    EXPECT_FALSE(routine);

    probe->Object().SetActive(true);
    probe->StartCoroutine(probe->Inner());
    driver.Wait(1);
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("inner")));
}

TEST_F(Runtime, BindsFieldsAndActionsAndComplainsOfMissingOnes) {
    const Ref<Probe> probe = MakeProbe(R"(
        property alias title: title
        property Item spare: null
        property list<Item> buttons: [good, bad]
        property var friends: [other]
        property point spot: Qt.point(3, 4)
        property var curve: [Qt.point(0, 0), Qt.point(1, 2)]
        property Component cell: Label { text: title.text + '!'; y: 900 }
        Label { id: title }
        Behaviour { id: other; component: ['Probe'] }
        Button { id: good; objectName: 'good'; y: 200; onClicked: root.send('Note', 'sent') }
        Button { id: bad; objectName: 'bad'; y: 400; onClicked: root.send('Nothing') })");
    EXPECT_FALSE(probe->spare);
    EXPECT_EQ(probe->friends.size(), 1u);
    EXPECT_EQ(probe->spot, (Vector2{3, 4}));
    EXPECT_FLOAT_EQ(probe->curve.Evaluate(0.5f), 1);
    probe->title.SetText("Hello");
    probe->cell.Instantiate(probe->Object());
    EXPECT_TRUE(Shows("Hello!"));

    trace.clear();
    // A listener set from code runs beside the template's onClicked rather than replacing it; the
    // test leaves the order of the two open.
    probe->buttons.at(0).SetListener([] { trace.push_back("listener"); });
    Tap("good");
    Tap("bad");
    EXPECT_THAT(trace, UnorderedElementsAre("sent", "listener"));
    EXPECT_THAT(TakeFaults(), ElementsAre(AllOf(HasSubstr("Inline.qml"), HasSubstr("Nothing"))));
    EXPECT_THROW(Binder(probe->Object()).Field("absent", probe->spare), TemplateError);
}

TEST_F(Runtime, ACanvasThatIsOffRunsOnButIsNeitherDrawnNorTouched) {
    Make("CanvasLayer { order: 1; Button { objectName: 'below' } }");
    const Ref<Probe> probe = MakeProbe("order: 2; Backdrop {} Spinner {}", "CanvasLayer");
    EXPECT_FALSE(driver.Find("below"));
    probe->Object().As<Canvas>().SetEnabled(false);
    bool ran = false;
    probe->Delay(0.5, [&] { ran = true; });
    // The first Draw takes up the change of switching off. After it, a Spinner in the hidden
    // canvas must give no reason to draw again, while delays still run out.
    driver.Draw();
    driver.Wait(1);
    EXPECT_TRUE(ran);
    EXPECT_FALSE(driver.Draw());
    EXPECT_TRUE(driver.Find("below"));
    probe->Object().As<Canvas>().SetEnabled(true);
    EXPECT_TRUE(driver.Draw());
    driver.RunFrame();
    EXPECT_TRUE(driver.Draw());
    probe->Object().Destroy();
    Tap("below");
}

TEST_F(Runtime, APressIsLetGoWithoutAClickWhenItsCanvasGoesOff) {
    const auto canvas = Make("CanvasLayer { order: 1; Button { objectName: 'held' } }").As<Canvas>();
    const auto button = canvas.Children().at(0).As<Button>();
    button.AddListener([] { trace.push_back("click"); });
    button.OnPointerUp([] { trace.push_back("up"); });
    driver.Press(100, 30);
    ASSERT_TRUE(button.Flag("pressed"));
    canvas.SetEnabled(false);
    driver.Release(100, 30);
    canvas.SetEnabled(true);
    EXPECT_FALSE(button.Flag("pressed"));
    Tap("held");
    // The first word belongs to the press cut short by the canvas, which ends without a click; the
    // other two come from the tap.
    EXPECT_THAT(trace, ElementsAre("up", "up", "click"));
}

TEST_F(Runtime, AnimatorsShowAStateAtOnceFireItsCuesAndFollowOn) {
    const Ref<Probe> probe = MakeProbe(R"(
        initial: 'idle'
        Clip { name: 'idle' }
        Clip { name: 'held'; trigger: 'press' }
        Clip { name: 'appear'; next: 'idle'
            Track { target: root; property: 'offsetX'; from: 100; to: 0; duration: 0.5 }
            Track { target: root; property: 'offsetX'; from: 0; to: 40; at: 0.5; duration: 0.5 }
            Cue { at: 1; onFired: root.send('Note', 'end') }
        })",
                                       "StateAnimator");
    const auto animator = probe->Object().As<Animator>();
    trace.clear();
    animator.Play("appear");
    // Play applies the first track's start value without waiting for a frame, and the later track
    // on the same property does not yet have a say.
    EXPECT_EQ(animator.AnchoredPosition().x, 100);
    driver.Wait(0.25);
    // Playing the state that is already running does not start it over: x stays at 50, half way
    // from 100 to 0 after 0.25 s, and the cue comes 0.75 s later.
    animator.Play("appear");
    EXPECT_NEAR(animator.AnchoredPosition().x, 50, 0.1);
    driver.Wait(0.75);
    EXPECT_EQ(animator.AnchoredPosition().x, 40);
    EXPECT_THAT(trace, ElementsAre("end"));
    EXPECT_EQ(animator.CurrentState(), "idle");
    animator.SetTrigger("press");
    driver.RunFrame();
    EXPECT_EQ(animator.CurrentState(), "held");
    EXPECT_THROW(animator.Play("nothing"), TemplateError);
}

TEST_F(Runtime, SequencesJoinWaitCompleteAndDieWithTheirOwner) {
    const SceneObject box = Make("Node { width: 100; height: 100 }");
    const auto build = [&] {
        return Sequence(box)
            .AppendInterval(0.5f)
            .Append(Tweens::MoveX(box, 100, 1).SetEase(Ease::Linear))
            .Join(Tweens::Fade(box, 0, 0.5f).OnComplete([] { trace.push_back("faded"); }))
            .OnComplete([] { trace.push_back("complete"); })
            .OnKill([] { trace.push_back("kill"); });
    };
    // The move starts after the interval of 0.5 s, so at 1 s it is half way, at 50; the world
    // position adds 50 for half the box's width. The fade has just ended, and Kill then leaves out
    // the complete callback.
    const Tween first = build();
    driver.Wait(1);
    EXPECT_NEAR(box.WorldPosition().x, 100, 0.1);
    first.Kill();
    build().Complete();
    EXPECT_EQ(box.AnchoredPosition().x, 100);
    Tweens::Scale(box, 2, 0.5f).SetLoops(2, LoopType::Yoyo);
    Tweens::Shake(box, 0.4f, 10, 20);
    driver.Wait(1);
    EXPECT_EQ(std::pair(box.Scale().x, box.AnchoredPosition().x), std::pair(1.0f, 100.0f));
    build();
    // A sequence whose owner is destroyed ends silently, so this third one adds no word to the
    // trace, not even kill.
    box.Destroy();
    driver.Wait(2);
    EXPECT_THAT(trace, ElementsAre("faded", "kill", "faded", "complete", "kill"));
}

TEST_F(Runtime, ATweenThatThrowsEndsAndASequenceMayHoldAnEndlessOne) {
    const SceneObject box = Make("Node {}");
    const Tween broken = Tweens::Value(box, 0, 1, 0.5f, [](float) { throw std::runtime_error("broken"); });
    Sequence(box).AppendInterval(0.5f).Append(
        Tweens::MoveX(box, 100, 1).SetEase(Ease::Linear).SetLoops(Tween::Forever));
    // After the interval, 1.25 s remain for loops of 1 s: one whole run and a quarter of the next,
    // hence 25. The broken tween is dropped at its first throw, so it leaves one fault and not one
    // for each frame.
    driver.Wait(1.75);
    EXPECT_FALSE(broken.IsActive());
    EXPECT_EQ(TakeFaults().size(), 1u);
    EXPECT_NEAR(box.AnchoredPosition().x, 25, 0.1);
}

// Whatever the text, and however dear its pictures or its changes of script are to measure, only the rows that the
// box shows and those that are counted are laid out.
TEST_F(Runtime, ALabelLaysOutOnlyTheRowsThatItShowsOfAnEndlessText) {
    const auto label = Make("Label { width: 900; height: 400; minimumSize: 30 }").As<Text>();
    for (const char* piece : {"word ", "w", "\n", "<b>w", "<b></i>w", "😀", "👩\u200d", "aא"}) {
        std::string text = "!";
        while (text.size() < 1'000'000)
            text += piece;
        label.SetText(text);
        driver.Draw();
        const Text::Metrics metrics = label.Measure(text);
        // The longest piece has 8 bytes, so the text holds at least 125,000 pieces. A count below
        // 100,000 therefore shows that measuring stopped before the end.
        EXPECT_THAT(metrics.Characters, AllOf(Gt(1'000), Lt(100'000))) << piece;
        EXPECT_LE(metrics.LineCount, Text::CountedRows) << piece;
        EXPECT_LT(metrics.VisibleCharacters, metrics.Characters) << piece;
        EXPECT_EQ(driver.Look().CutTexts.size(), 1u) << piece;
    }
}

TEST_F(Runtime, LabelsHonourOnlyTheirOwnTagsAndMeasureWhatFits) {
    const auto label = Make("Label { width: 400; height: 110; minimumSize: 30 }").As<Text>();
    label.SetText("<b><b>a</b></b></b> <img> " + Text::Escape("<i>b"));
    EXPECT_THAT(driver.Look().Texts, ElementsAre("a</b> <img> <i>b"));
    EXPECT_GT(label.Measure("<size=200><size=20>a</size>wwww").LineCount, 1);
    EXPECT_EQ(label.Measure("<size=200><size=20>wwww</size></size>a").LineCount, 1);
    EXPECT_EQ(label.Measure("one\ntwo").BestFitSize, 40);
    EXPECT_LT(label.Measure("one\ntwo\nthree").BestFitSize, 40);
    // Tags do not count and a line break does: 3 + 1, 3 + 1, 3 + 1 and 6 make 18 characters. Three
    // rows fit, which shows 12 of them.
    const Text::Metrics cut = label.Measure("<b>раз</b>\nдва\nтри\nчетыре");
    EXPECT_EQ(std::tuple(cut.LineCount, cut.Characters, cut.VisibleCharacters), std::tuple(4, 18, 12));
}

TEST_F(Runtime, ADragAcrossAnInnerScrollViewMovesTheOuterOneAndClicksNothing) {
    const auto outer = Make(R"(ScrollView { width: 1080; height: 1000
        Column { ScrollView { width: 1080; height: 3000; horizontal: true
            TapArea { objectName: 'cell'; width: 3000; height: 3000; onClicked: objectName = 'clicked' } } } })")
                           .As<ScrollView>();
    const auto inner = outer.Content().Children().at(0).As<ScrollView>();
    // The inner view scrolls sideways, so an upward drag that begins on it goes to the outer one,
    // which glides on after the release.
    driver.Drag(200, 400, 200, 200);
    const float released = outer.Offset();
    driver.Wait(2);
    EXPECT_GT(released, 200);
    EXPECT_GT(outer.Offset(), released);
    EXPECT_EQ(inner.Offset(), 0);
    driver.Drag(400, 200, 200, 200);
    EXPECT_GT(inner.Offset(), 200);
    // A click would have renamed the area, so finding it under its old name proves that neither
    // drag clicked.
    EXPECT_TRUE(driver.Find("cell"));
}

} // namespace
} // namespace Fablekit
