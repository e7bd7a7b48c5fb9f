// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// "Generate HTML" with a long link text, from the click to the result panel painted, on
// Qt's offscreen platform. Run: QT_QPA_PLATFORM=offscreen ./generate_bench

#include "bench/timing_reporter.h"
#include "ui/look/look.h"
#include "ui/main/frm_main.h"
#include "ui/main/result_panel.h"
#include "ui/main/text_box.h"

#include <QApplication>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <cstdio>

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

void PrintSummary(const quorvel::bench::TimingReporter& times) {
    const auto one = times.Seconds("BM_GenerateLongLinkText/1048576");
    const auto ten = times.Seconds("BM_GenerateLongLinkText/10485760");
    if (!one || !ten) {
        return;
    }
    std::printf("1 MiB: %.2f ms (target <= 30 ms) %s\n", *one * 1e3,
                *one * 1e3 <= 30 ? "ok" : "ABOVE TARGET");
    const double ratio = *ten / *one;
    std::printf("10 MiB: %.2f ms, %.2fx the 1 MiB figure (target <= 12x) %s\n", *ten * 1e3, ratio,
                ratio <= 12 ? "ok" : "ABOVE TARGET");
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    quorvel::ApplyLook(app);
    benchmark::Initialize(&argc, argv);
    quorvel::bench::TimingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintSummary(reporter);
    benchmark::Shutdown();
    return 0;
}
