/*
 * Checks that a worker pool runs every index of a batch once, hands a task's exception to the
 * caller and can be used again, and that one SVG drawing can be drawn and hit tested from many
 * tasks at once. Results are read as soon as run returns, so the tests rely on it waiting for the
 * whole batch.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

#include "PixelGrid.h"
#include "render/SvgGraphic.h"
#include "render/WorkerPool.h"

namespace fw::render {
namespace {

using testing::formatGrid;
using testing::gridOf;
using testing::svgDocument;
using testing::TempDir;

TEST(render_WorkerPool, RunsEveryTaskOnceOnReuseAndWhateverTheSize) {
    // A pool of 0 threads must still run every task. Going from 100 tasks down to 5 on the same
    // pool would show state left over from the larger batch.
    for (unsigned threads : {0u, 1u, 3u, 8u}) {
        WorkerPool pool(threads);
        for (std::size_t count : {0u, 1u, 2u, 100u, 5u}) {
            std::vector<std::atomic<int>> runs(count);
            pool.run(count, [&](std::size_t i) { ++runs[i]; });
            for (std::size_t i = 0; i < count; ++i)
                EXPECT_EQ(runs[i].load(), 1) << threads << " threads, task " << i << " of " << count;
        }
    }
}

TEST(render_WorkerPool, AThrowingTaskIsReportedAfterTheOthersFinish) {
    WorkerPool pool(4);
    std::atomic<int> done{0};
    EXPECT_THROW(pool.run(50,
                          [&](std::size_t i) {
                              if (i == 7)
                                  throw std::runtime_error("task 7");
                              ++done;
                          }),
                 std::runtime_error);
    // Task 7 throws before it counts, so the other 49 make up the 50. The batch after it must run
    // in full and not report the old exception again.
    EXPECT_EQ(done.load(), 49);
    done = 0;
    pool.run(10, [&](std::size_t) { ++done; });
    EXPECT_EQ(done.load(), 10);
}

TEST(render_WorkerPool, OneDrawingRasterisedFromManyThreadsAtOnceDrawsAsAlone) {
    // Two scales of the same drawing at once must not share librsvg's handle mid-draw.
    TempDir dir;
    auto g = loadSvgGraphic(dir.write("d.svg", svgDocument(20, 20,
                                                           R"(<circle cx="10" cy="10" r="8" fill="#c04020" )"
                                                           R"(stroke="#000" stroke-width="2"/>)")),
                            {0, 0, 20, 20});
    const auto& svg = dynamic_cast<const SvgGraphic&>(*g);
    const double scales[] = {1, 1.5, 2, 3.25};
    std::vector<std::string> alone;
    for (double s : scales)
        alone.push_back(formatGrid(gridOf(svg.rasterize(s, s).image)));

    constexpr std::size_t kTasks = 64;
    // Sized before the run, so each task writes its own element and no lock is needed.
    std::vector<std::string> together(kTasks);
    WorkerPool pool(8);
    pool.run(kTasks, [&](std::size_t i) {
        // Neighbouring tasks take different scales: task 4 draws at 1 and task 5 at 1.5, so unlike
        // sizes are likely to overlap in time.
        const double s = scales[i % std::size(scales)];
        together[i] = formatGrid(gridOf(svg.rasterize(s, s).image));
    });
    for (std::size_t i = 0; i < kTasks; ++i)
        EXPECT_EQ(together[i], alone[i % std::size(scales)]) << "task " << i;
    // The hit mask is made once, whichever thread asks first.
    pool.run(kTasks, [&](std::size_t i) { EXPECT_EQ(g->hitTest({10, 10}), true) << i; });
}

}  // namespace
}  // namespace fw::render
