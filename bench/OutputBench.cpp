// Pictures leaving the program: the vector picture of the mixed drawing (2
// relations, 22 points, 30 figures) as an enhanced metafile and as SVG, its
// picture as PNG (in real time: the PNG writer deflates on two threads), and a
// parameter step of the twenty-graph drawing at 1280 x 800 with and without
// a picture series recording every redraw.

#include "MixedScene.h"
#include "TwentyGraphs.h"
#include "ui/PictureFiles.h"
#include "ui/controller/DocumentController.h"
#include "ui/output/PictureOutput.h"
#include "ui/output/PictureSeries.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

using namespace veltar;
using namespace veltar::bench;

void MixedMetafile(benchmark::State& state) {
    ScaleT& plane = ShowMixedScene();
    const MetafileResolution resolution =
        ChooseMetafileResolution({1920, 1080}, plane.x.VHigh, Qt::NoModifier);
    for (auto _ : state) benchmark::DoNotOptimize(MetafileBytes(plane, resolution));
}

// The mixed drawing written as SVG (argument 0) or as its PNG picture (1).
void MixedPicture(benchmark::State& state) {
    ScaleT& plane = ShowMixedScene();
    const PictureFormat format = state.range(0) == 0 ? PictureFormat::Svg : PictureFormat::Png;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        WritePicture(plane, format, buffer);
        benchmark::DoNotOptimize(buffer.data().size());
    }
}

// The step alone (argument 0) or recorded into a series of the extension
// given by the argument: 1 numbered PNG, 2 numbered BMP, 3 an animated WebP.
void SeriesStep(benchmark::State& state) {
    ScaleT& plane = Setup();
    ResetPictureSeries();
    DocumentController controller;
    InstallPictureSeries(controller);
    QTemporaryDir folder;
    const char* names[] = {nullptr, "f.png", "f.bmp", "f.webp"};
    if (names[state.range(0)])
        ThePictureSeries().Start(folder.filePath(QString::fromLatin1(names[state.range(0)])));
    for (auto _ : state) StepParameterA(plane);
    ThePictureSeries().Stop();
}

BENCHMARK(MixedMetafile)->Unit(benchmark::kMillisecond);
BENCHMARK(MixedPicture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SeriesStep)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
