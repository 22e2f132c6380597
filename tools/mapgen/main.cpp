/*
 * Turns a painted SVG level into an encoded map file, and on request also writes the map's picture
 * as a separate image. The command line fills a Job, which run() carries through runtime start-up,
 * library loading, generation and writing. Expected failures travel back as Result values that
 * gain a file path on the way, and main turns them, like exceptions, into a report and a failing
 * exit code.
 */
#include "framework/ostrel.hpp"
#include "game/map/LevelSource.hpp"
#include "game/map/MapGenerator.hpp"
#include "runtime/core/Report.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/host/ScriptedRuntime.hpp"
#include "runtime/io/Files.hpp"
#include "runtime/io/Installation.hpp"
#include "runtime/render/ImageCodec.hpp"
#include "utils/Library.hpp"

#include <CLI/CLI.hpp>

namespace {

using namespace kestrin;

struct Job {
    std::string source;
    std::string out;
    std::string contentRoot = sharedDataFolder("kestrin");
    std::string picture;
    /// Empty for the picture's own size.
    std::vector<int> size;
};

Result<MapData> generateFrom(const std::string& path) {
    const auto svg = readFile(path);
    if (!svg)
        return svg.failure();
    const auto source = LevelSource::parse(*svg);
    return source ? generateMap(*source) : source.failure();
}

/// Keeps the proportions, and cuts off evenly what does not fit.
std::string encodePicture(const Bitmap& picture, const Job& job) {
    constexpr int jpegQuality = 88;
    const int width = job.size.empty() ? picture.width() : job.size[0];
    const int height = job.size.empty() ? picture.height() : job.size[1];
    // The larger ratio makes the picture cover the whole target. A 1000x500 picture at 400x400
    // gives max(0.4, 0.8) = 0.8, so it is drawn 800x400 at x offset -200 and loses 200 pixels on
    // each side.
    const double scale = std::max(double(width) / picture.width(), double(height) / picture.height());
    const Matrix placement{
        scale, 0, 0, scale, (width - scale * picture.width()) / 2, (height - scale * picture.height()) / 2};

    Bitmap fitted(width, height, false, 0xFFFFFFFF);
    fitted.draw(picture, placement, scale < 1);
    return job.picture.ends_with(".png") ? encodePng(fitted) : encodeJpeg(fitted, jpegQuality);
}

Result<> write(const std::string& path, std::string_view bytes) {
    const auto written = writeFileAtomically(path, bytes);
    return written ? written : Failure{path + ": " + written.reason()};
}

Result<> run(const Job& job) {
    ScriptedRuntime runtime({.contentRoot = job.contentRoot}, {800, 480});
    Library::INIT_Library("shared/libraries/Kestrin");
    runtime.finishLoads();
    const auto map = generateFrom(job.source);
    // Comes before the check on map, so a failed generation also passes through the shutdown.
    ostrel::shutDown();
    if (!map)
        return Failure{job.source + ": " + map.reason()};

    const auto written = write(job.out, encodeMap(map->terrain, *map->picture));
    // The picture is tried only once the map is written; otherwise the map's own result is
    // returned.
    return written && !job.picture.empty() ? write(job.picture, encodePicture(*map->picture, job)) : written;
}

int fail(const std::string& reason) {
    report("kestrin-mapgen: " + reason);
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) try {
    Job job;
    CLI::App app("Makes a map file from a level's painted source.", "kestrin-mapgen");
    app.add_option("SOURCE", job.source, "The painted level, an SVG file")->required();
    app.add_option("OUT", job.out, "The map file to write")->required();
    app.add_option("--content", job.contentRoot, "The content tree that holds the terrain's art")->type_name("DIR");
    auto* picture = app.add_option("--picture", job.picture, "Also write the map's picture: PNG for .png, else JPEG");
    picture->type_name("FILE");
    auto* size = app.add_option("--size", job.size, "Scale and crop that picture to this size");
    // encodePicture indexes both elements whenever size is not empty, so exactly two values must
    // arrive: 640x480 becomes {640, 480}. The lower bound of 1 rules out an empty bitmap.
    size->option_text("WxH")->delimiter('x')->expected(2)->check(CLI::Range(1, 8192))->needs(picture);
    // Returns from main by itself on a parse error or --help, so run() then never starts.
    CLI11_PARSE(app, argc, argv);

    const Result<> outcome = run(job);
    return outcome ? EXIT_SUCCESS : fail(outcome.reason());
} catch (const std::exception& error) {
    return fail(error.what());
}
