/*
 * Checks that requests sent through the shared Network object are answered only while a Runtime
 * frame runs, and that a throwing callback does not stop the frames.
 */
#include "engine/net/Network.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

TEST(Network, AnswersArriveInsideFrames) {
    test::TemporaryFolder folder;
    engine::AtomicFile::Write(folder / "table.json", std::string_view("[1]"));
    engine::Network& network = engine::Network::Main();

    std::optional<long> frameOfAnswer;
    network.Http.Send({.Url = "file://" + folder / "table.json"}, [&](const engine::HttpResponse& response) {
        EXPECT_EQ(response.Body, "[1]");
        frameOfAnswer = engine::Time::FrameCount();
    });
    // A callback that throws is logged and the frame goes on.
    network.Http.Send({.Url = "file://" + folder / "table.json"},
                      [](const engine::HttpResponse&) { throw std::runtime_error("handler fault"); });
    // Gives the file reads time to finish in the background, so the empty result below shows that
    // the answer was held back.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(frameOfAnswer.has_value()) << "nothing is answered outside a frame";

    // Stops at the first answer, or after 500 frames if none comes.
    for (int frame = 0; frame < 500 && !frameOfAnswer; ++frame) {
        engine::Runtime::Frame(1.0 / 60.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(frameOfAnswer.has_value());
    EXPECT_GE(*frameOfAnswer, 1);
    // Zero here covers the throwing request too: it must not stay pending.
    EXPECT_EQ(network.Http.Pending(), 0u);
    engine::Runtime::Reset();
}
