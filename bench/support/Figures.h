// Headline figures of a benchmark program, written for `make bench`'s one table.
//
// Each program records its figures and, when FW_BENCH_FIGURES names a folder, writes them at exit
// to <folder>/<program>.json as {"figures":[...]}; bench/report.py merges every program's file into
// build/default/bench/report.json and prints the table. A figure carries the anchor measured in
// the same run, because absolute times on shared machines drift while ratios hold.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace fw::bench {

struct Figure {
    std::string name;
    std::string unit;  // "ms" or "mb"
    double value = 0;
    std::string anchorName;       // empty when the figure has no anchor
    std::optional<double> anchor;  // in the same unit, measured in the same run
    std::string goal;             // in words, e.g. "<= 1 ms" or "ratio <= 0.2"
    std::optional<bool> met;
};

class FigureLog {
public:
    static FigureLog& instance() {
        static FigureLog log;
        return log;
    }

    void record(Figure figure) {
        std::lock_guard lock(mutex_);
        figures_.push_back(std::move(figure));
        write();
    }

    // The name of the file in FW_BENCH_FIGURES; defaults to the running program's name.
    void setProgram(std::string name) {
        std::lock_guard lock(mutex_);
        program_ = std::move(name);
    }

private:
    FigureLog() {
        std::error_code ec;
        program_ = std::filesystem::read_symlink("/proc/self/exe", ec).filename().string();
        if (program_.empty())
            program_ = "bench";
    }

    // Rewritten after every record, so a program that exits through benchmark's main loses nothing.
    void write() const {
        const char* folder = std::getenv("FW_BENCH_FIGURES");
        if (!folder || !*folder)
            return;
        nlohmann::json rows = nlohmann::json::array();
        for (const Figure& f : figures_) {
            nlohmann::json row{{"name", f.name}, {f.unit, f.value}};
            if (f.anchor) {
                row["anchor"] = *f.anchor;
                row["anchor_name"] = f.anchorName;
                row["ratio"] = *f.anchor > 0 ? f.value / *f.anchor : 0.0;
            }
            if (!f.goal.empty())
                row["goal"] = f.goal;
            if (f.met)
                row["met"] = *f.met;
            rows.push_back(std::move(row));
        }
        std::filesystem::create_directories(folder);
        std::ofstream(std::filesystem::path(folder) / (program_ + ".json")) << nlohmann::json{{"figures", rows}}.dump(2)
                                                                           << '\n';
    }

    std::mutex mutex_;
    std::string program_;
    std::vector<Figure> figures_;
};

inline void recordFigure(Figure figure) { FigureLog::instance().record(std::move(figure)); }

}  // namespace fw::bench
