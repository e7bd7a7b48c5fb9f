// "Generate HTML" with a long link text, from the click to the result panel painted, on
// Qt's offscreen platform. Run: QT_QPA_PLATFORM=offscreen ./generate_bench

#include "ui/look.h"
#include "ui/main/frm_main.h"
#include "ui/main/result_panel.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

namespace {

void BM_GenerateLongLinkText(benchmark::State& state) {
    const auto units = static_cast<qsizetype>(state.range(0)) / 2; // bytes of UTF-16
    quorvel::frmMain form;
    form.show();
    form.txtURL->setText(QStringLiteral("www.example.org"));
    form.txtBetween->setText(QString(units, QLatin1Char('b')));
    QCoreApplication::processEvents();
    for (auto _ : state) {
        form.cmdGenerateCode->click();
        form.lblResult->repaint(); // paints now, not at the next event loop turn
    }
    state.SetLabel(std::to_string(state.range(0) >> 20) + " MiB");
}
BENCHMARK(BM_GenerateLongLinkText)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                ms_[run.benchmark_name()] =
                    1e3 * run.real_accumulated_time / static_cast<double>(run.iterations);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Summary() const {
        const auto one = ms_.find("BM_GenerateLongLinkText/1048576");
        const auto ten = ms_.find("BM_GenerateLongLinkText/10485760");
        if (one == ms_.end() || ten == ms_.end()) {
            return;
        }
        std::printf("1 MiB: %.2f ms (target <= 30 ms) %s\n", one->second,
                    one->second <= 30 ? "ok" : "ABOVE TARGET");
        const double ratio = ten->second / one->second;
        std::printf("10 MiB: %.2f ms, %.2fx the 1 MiB figure (target <= 12x) %s\n", ten->second,
                    ratio, ratio <= 12 ? "ok" : "ABOVE TARGET");
    }

private:
    std::map<std::string, double> ms_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    quorvel::ApplyLook(app);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.Summary();
    benchmark::Shutdown();
    return 0;
}
