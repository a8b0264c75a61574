#pragma once

#include "drive/StoryReader.h"

namespace Fablekit {

/// The processor time that all threads of this process have used. Other programs on the machine add little to it.
double CpuMilliseconds();

/// A reader who draws after every frame, as a window does, and notes what each frame cost. Its own looking is not
/// counted.
class MeteredReader final : public StoryReader {
public:
    struct Frames {
        int Count = 0;
        /// The cost of each frame that changed the picture, in milliseconds of processor time.
        std::vector<double> Drawn;
        /// The cost of all frames, drawn or not.
        double Total = 0;

        /// The cost that this share of the drawn frames stays within.
        double Percentile(double share) const;
    };

    explicit MeteredReader(Driver& driver);
    ~MeteredReader() override;

    /// More than 1 hurries through play whose frames are not being measured.
    int FramesPerDraw = 1;
    /// When set, a frame after which it does not hold is kept apart from those being measured.
    std::function<bool()> Measures;

    Driver::Screen Look() override;
    void Wait(double seconds) override;
    void TapAt(int x, int y) override;
    void Drag(int fromX, int fromY, int toX, int toY);

    /// The frames since the last call.
    Frames TakeFrames() { return std::exchange(_frames, {}); }
    /// Those that were kept apart.
    Frames TakeOtherFrames() { return std::exchange(_others, {}); }
    /// The processor time since the process began, without the reader's looking.
    double AppMilliseconds() const { return CpuMilliseconds() - _looking; }

private:
    void Type(const std::string& text) override;
    void EndFrame();

    Driver& _driver;
    Frames _frames;
    Frames _others;
    double _looking = 0;
    double _frameStart = AppMilliseconds();
};

} // namespace Fablekit
