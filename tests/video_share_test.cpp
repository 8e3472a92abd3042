// Who keeps SDL's video up: the window, the video-system object and each device hold a
// share, so no order of releasing them (with the windowing shut down after each step,
// as the program's teardown and the test fixtures do) leaves a device drawing with a
// renderer SDL has taken away.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "platform/gfx.h"
#include "platform/video.h"
#include "platform/window.h"

using namespace platform;

namespace {

enum class Part { Window, System, Device };

const char* NameOf(Part part) {
    switch (part) {
        case Part::Window: return "Window";
        case Part::System: return "System";
        case Part::Device: return "Device";
    }
    return "?";
}

using Order = std::array<Part, 3>;

struct Trio {
    WindowHandle window = nullptr;
    std::unique_ptr<GraphicsSystem> system;
    std::unique_ptr<GraphicsDevice> device;

    Trio() {
        window = CreateAppWindow("video share test", nullptr, false, 0, 0, 800, 600);
        system = GraphicsSystem::Create();
        if (system) device = system->CreateDevice(window, false);
    }
    void Release(Part part) {
        switch (part) {
            case Part::Window:
                DestroyAppWindow(window);
                window = nullptr;
                break;
            case Part::System: system.reset(); break;
            case Part::Device: device.reset(); break;
        }
    }
};

// The device draws while it and its window are there, whatever else went.
std::uint32_t DrawnPixel(GraphicsDevice& device, std::uint32_t colour) {
    device.Clear(colour);
    return device.ReadFrame()[0];
}

class VideoShareTest : public ::testing::TestWithParam<Order> {};

TEST_P(VideoShareTest, NoOrderOfReleaseTakesTheRendererFromADevice) {
    {
        Trio trio;
        ASSERT_NE(trio.device, nullptr);
        EXPECT_EQ(DrawnPixel(*trio.device, 0xFF204060), 0xFF204060u);
        for (Part part : GetParam()) {
            trio.Release(part);
            ShutdownWindowing();
            if (!trio.device) continue;
            const std::uint32_t expected = trio.window != nullptr ? 0xFF306090u : 0u;  // no window: nothing drawn
            EXPECT_EQ(DrawnPixel(*trio.device, 0xFF306090), expected) << "after " << NameOf(part);
        }
    }
    EXPECT_EQ(VideoShares(), 0);

    // And the next start finds the video whole.
    Trio next;
    ASSERT_NE(next.device, nullptr);
    EXPECT_EQ(DrawnPixel(*next.device, 0xFF102030), 0xFF102030u);
    next.device.reset();
    next.system.reset();
    next.Release(Part::Window);
    ShutdownWindowing();
}

std::string OrderName(const ::testing::TestParamInfo<Order>& info) {
    std::string name;
    for (Part part : info.param) name += NameOf(part);
    return name;
}

constexpr Order kOrders[] = {
    {Part::Window, Part::System, Part::Device}, {Part::Window, Part::Device, Part::System},
    {Part::System, Part::Window, Part::Device}, {Part::System, Part::Device, Part::Window},
    {Part::Device, Part::Window, Part::System}, {Part::Device, Part::System, Part::Window},
};
INSTANTIATE_TEST_SUITE_P(Orders, VideoShareTest, ::testing::ValuesIn(kOrders), OrderName);

// A video-system object left over from an earlier start that made no device, a shut
// down windowing, and a new start whose device lives through the object's replacement:
// the device keeps drawing.
TEST(VideoShareLeftoverTest, AStaleVideoSystemDoesNotTakeTheVideoFromTheNextDevice) {
    WindowHandle first = CreateAppWindow("first", nullptr, false, 0, 0, 800, 600);
    std::unique_ptr<GraphicsSystem> stale = GraphicsSystem::Create();
    DestroyAppWindow(first);
    ShutdownWindowing();

    WindowHandle window = CreateAppWindow("second", nullptr, false, 0, 0, 800, 600);
    std::unique_ptr<GraphicsSystem> system = GraphicsSystem::Create();
    ASSERT_NE(system, nullptr);
    stale = std::move(system);  // the old object goes
    std::unique_ptr<GraphicsDevice> device = stale->CreateDevice(window, false);
    ASSERT_NE(device, nullptr);
    stale.reset();  // as the colour-depth switch does, keeping the device
    stale = GraphicsSystem::Create();
    EXPECT_EQ(DrawnPixel(*device, 0xFF405060), 0xFF405060u);

    device.reset();
    stale.reset();
    DestroyAppWindow(window);
    ShutdownWindowing();
    EXPECT_EQ(VideoShares(), 0);
}

}  // namespace
