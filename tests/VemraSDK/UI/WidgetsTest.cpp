/*
 * Builds small scenes from templates or inline text, drives them with method calls or simulated
 * input, and checks the sizes, visibility, events and scroll offsets that result. `Place` puts a
 * template under a parent that fills its surroundings and returns the component; the other scenes
 * come straight from `Make`. Where a change takes time, as a closing popup or a scroll does, the
 * test advances `driver` before it reads the result.
 */
#include "App/Components/Components.h"
#include "Platform/Runtime/Template.h"
#include "Support/RuntimeTest.h"
#include "VemraSDK/UI/Layout/ScrollHelpers.h"
#include "VemraSDK/UI/Layout/SwipeDetector.h"
#include "VemraSDK/UI/Layout/UIExtensions.h"
#include "VemraSDK/UI/Popups/AnimatedViewBehaviour.h"
#include "VemraSDK/UI/Widgets/ItemsCounter.h"
#include "VemraSDK/UI/Widgets/SlicedSlider.h"
#include "VemraSDK/UI/Widgets/StarsProgressbar.h"
#include "VemraSDK/UI/Widgets/TextSizeSyncComponent.h"

namespace Fablekit {
namespace {

class WidgetsTest : public RuntimeTest {
protected:
    // Runs before the test body, so the components are registered by the time a test makes a
    // scene.
    WidgetsTest() { RegisterShellComponents(); }

    template <class T> Ref<T> Place(const std::string& name) {
        return Template(name).Instantiate<T>(Make("Node { anchors.fill: parent }"));
    }
};

TEST_F(WidgetsTest, ThePlainBarInterpolatesWhereTheAnimatedOneIsInProportion) {
    const auto plain = Place<SlicedSlider>("Widgets/SlicedSlider");
    const auto animated = Place<AnimatedSlicedSlider>("Widgets/AnimatedSlicedSlider");
    const auto filler = [](const Component& bar) { return bar.Object().Children().front(); };
    for (const Ref<SlicedSlider>& bar : {plain, Ref<SlicedSlider>(animated)}) {
        bar->Object().SetSize({220, 20});
        bar->SetFill(0.5f);
    }
    // Both bars are 220 wide and half full. The animated filler is half of that, 110, while the
    // plain one is at 120, halfway between 20 and 220.
    EXPECT_EQ(filler(*plain).Size().x, 120);
    EXPECT_EQ(filler(*animated).Size().x, 110);

    // A fill above 1 stops at the full width: 1.5 gives 220, not 330. At 0 the filler is switched
    // off, not just narrowed.
    animated->UpdateFill(1.5f);
    driver.Wait(0.6);
    EXPECT_EQ(filler(*animated).Size().x, 220);
    animated->UpdateFill(0);
    driver.RunFrame();
    EXPECT_FALSE(filler(*animated).ActiveSelf());
}

TEST_F(WidgetsTest, CountersShowTheirNumbers) {
    const auto counter = Place<SlashItemsCounter>("Widgets/SlashItemsCounter");
    counter->Init(0, 12);
    counter->Refresh(3);
    EXPECT_TRUE(Shows("3 / 12"));

    const auto bar = Place<StarsProgressbar>("Widgets/StarsProgressbar");
    // Progress and lit stars are not the same number: 5 lights 3. The falling order also shows
    // that stars lit by an earlier value go out again.
    for (const auto& [progress, lit] : {std::pair(5, 3), {2, 2}, {0, 0}}) {
        bar->SetProgress(progress);
        const auto stars = bar->Object().Children().back().Children();
        EXPECT_EQ(std::ranges::count_if(stars, [](const SceneObject& star) { return star.Flag("drawn"); }), lit);
    }
}

TEST_F(WidgetsTest, AViewReopenedDuringItsCloseStaysOpenAndDropsThatClose) {
    const auto view = Place<AnimatedViewBehaviour>("Popups/ConfirmRestartView");
    int accepted = 0;
    view->OpenWithCallbacks([&] { ++accepted; }, {});
    // Accepting starts the close, and the callback waits for its end. Opening again 0.3 seconds in
    // cancels both, so `accepted` is still 0 a second later.
    view->Accept_GUIButton();
    driver.Wait(0.3);
    view->Open();
    driver.Wait(1);
    EXPECT_EQ(accepted, 0);

    // The plain `Open` above passed no callbacks, so those from `OpenWithCallbacks` must outlive
    // it. The second accept follows straight after the tap and must not count again, or `accepted`
    // would be 2.
    driver.Tap("confirm_accept");
    view->Accept_GUIButton();
    driver.Wait(1);
    EXPECT_EQ(accepted, 1);
    EXPECT_FALSE(driver.Find("confirm_accept"));
}

TEST_F(WidgetsTest, SwipesAreToldFromTheirEndAndNotFromControls) {
    Make(R"(Node { component: "SwipeDetector"; TapArea { objectName: "control"; width: 200; height: 200 } })");
    std::optional<SwipeDirection> direction;
    SwipeDetector::OnSwipe.Subscribe(this, [&](SwipeData swipe) { direction = swipe.Direction; });
    const auto swipe = [&](int x, int y, int dx, int dy) {
        direction.reset();
        driver.Drag(x, y, x + dx, y + dy);
        driver.RunFrame();
        return direction;
    };
    // A pixel is two units.
    EXPECT_EQ(swipe(300, 500, 10, 10), std::nullopt);
    // 11 pixels, or 22 units, are enough where 10 were not. The axes are judged apart: the
    // diagonal of 10 and 10 is longer than 11 and still no swipe.
    EXPECT_EQ(swipe(300, 500, -11, 0), SwipeDirection::Right);
    // A tie between the axes goes to the horizontal one. A drag towards higher x is Left, one
    // towards lower x is Right.
    EXPECT_EQ(swipe(300, 500, 50, 50), SwipeDirection::Left);
    EXPECT_EQ(swipe(300, 500, 0, 50), SwipeDirection::Up);
    // This drag starts at 100 by 100 units, inside the control of 200 by 200, so its length does
    // not matter.
    EXPECT_EQ(swipe(50, 50, 200, 0), std::nullopt);
    // The event is static and the handler holds a local of this test by reference, so it must be
    // removed before the test returns.
    SwipeDetector::OnSwipe.Unsubscribe(this);
}

TEST_F(WidgetsTest, ScrollingToAnItemFadesTheHeader) {
    const SceneObject root = Make(R"(Node {
        id: root
        component: "ScrollRectExt"
        property list<Item> canvasGroups: [a, b, c]
        property alias scroll: scroll
        property real maxY: 1200
        property real maxY2: 100
        Node { id: a } Node { id: b } Node { id: c }
        ScrollView {
            id: scroll; width: 100; height: 400
            onContentYChanged: root.send("ChangeValue")
            Column { Node { width: 9; height: 300 } Node { width: 9; height: 300 }
                     Node { width: 9; height: 300 } Node { width: 9; height: 300 } }
        }
    })");
    const auto parts = root.Children();
    // Four items of 300 make 1200 in a view of 400, which leaves 800 to scroll. Position 0.25,
    // counted from the bottom, is an offset of 600: half of `maxY`, hence alpha 0.5, and far past
    // `maxY2`, hence 0.
    UIExtensions::ScrollTo(parts[3].As<ScrollView>(), 1);
    EXPECT_FLOAT_EQ(parts[3].As<ScrollView>().VerticalNormalizedPosition(), 0.25f);
    EXPECT_NEAR(parts[0].Alpha(), 0.5, 0.001);
    EXPECT_EQ(parts[2].Alpha(), 0);
}

TEST_F(WidgetsTest, ADragAcrossANestedViewMovesTheViewAroundIt) {
    const auto outer = Make(R"(ScrollView {
        width: 1080; height: 1920; horizontal: true
        Node {
            component: "ScrollRectExtention"
            property alias scroll: inner
            width: 4000; height: 1920
            ScrollView { id: inner; width: 1080; height: 1920; Node { width: 1080; height: 4000 } }
        }
    })")
                           .As<ScrollView>();
    const auto inner = outer.Content().Children().front().As<ScrollView>();
    // Each drag leans 10 pixels off its main axis, and that lean must not move the other view. The
    // waits let the scrolling come to rest, so the offsets can be compared exactly.
    driver.Drag(400, 600, 390, 300);
    driver.Wait(2);
    const float scrolled = inner.Offset();
    EXPECT_GT(scrolled, 0);
    EXPECT_EQ(outer.Offset(), 0);

    driver.Drag(400, 600, 300, 590);
    driver.Wait(2);
    EXPECT_GT(outer.Offset(), 0);
    EXPECT_EQ(inner.Offset(), scrolled);
}

TEST_F(WidgetsTest, FittersAreSwitchedOffByTheirHelpers) {
    const SceneObject root = Make(R"(Node {
        width: 400; height: 600
        AspectFitter { component: "AspectRatioHelper"; property real referenceValue: 500; width: 400 }
        AspectFitter { component: "AspectRatioHelper"; property real referenceValue: 300; width: 400 }
        ContentFitter {
            id: list
            component: "ScrollContentResizeHelper"
            property Item target: list
            property Item sizeFitter: list
            Node { height: 21 }
        }
    })");
    driver.RunFrame();
    const auto parts = root.Children();
    // The two fitters differ only in `referenceValue`: with 500 the result is a square as wide as
    // the parent, with 300 it is the parent's whole 400 by 600.
    EXPECT_EQ(parts[0].Size(), Vector2(400, 400));
    EXPECT_EQ(parts[1].Size(), Vector2(400, 600));

    // The limit lies between 20 and 21: content of 20 collapses the list to 0. Going on to 90
    // shows that the fitter comes back on.
    for (const auto& [content, fitted] : {std::pair(21.f, 21.f), {20.f, 0.f}, {90.f, 90.f}}) {
        parts[2].Children().front().SetHeight(content);
        parts[2].GetComponent<ScrollContentResizeHelper>()->UpdateContentSize();
        EXPECT_EQ(parts[2].Size().y, fitted);
    }
}

class BroadScreenTest : public RuntimeTest {
protected:
    BroadScreenTest() : RuntimeTest(768, 1024) { RegisterShellComponents(); }
};

TEST_F(BroadScreenTest, TheResizerFillsItsParent) {
    const SceneObject root =
        Make(R"(Node { width: 400; height: 600; Node { component: "RectTransformResizer"; width: 9; height: 9 } })");
    driver.RunFrame();
    EXPECT_EQ(root.Children().front().Size(), root.Size());
}

TEST_F(WidgetsTest, AFitterTurnsRoundAtItsLimitAndTextsShareABestFitSize) {
    const SceneObject fitter = Make(R"(AspectFitter { component: "AspectRatioExtetended"; ratio: 0.5; width: 80 })");
    const SceneObject texts = Make(R"(Node {
        component: "TextSizeSyncComponent"
        property Item targetText: a
        property list<Item> currentTexts: [b]
        Label { id: a; width: 200; height: 60; fontSize: 80; minimumSize: 10; text: "A rather long text" }
        Label { id: b; fontSize: 80; text: "B" }
    })");
    // The long text of `a` cannot keep size 80 in 200 by 60. The size is read from `b`, whose
    // single letter gives it no such reason to shrink, so a value below 40 must come from `a`.
    texts.GetComponent<TextSizeSyncComponent>()->UpdateTextFontSize();
    driver.Wait(0.1);
    EXPECT_EQ(fitter.As<AspectFitter>().GetMode(), AspectFitter::Mode::HeightControlsWidth);
    EXPECT_THAT(texts.Children()[1].Number("fontSize"), testing::AllOf(testing::Gt(10), testing::Lt(40)));
}

} // namespace

} // namespace Fablekit
