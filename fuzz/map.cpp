// The input is a map file's CBOR, since no mutation survives a zlib stream's checksum. A map that is accepted is
// played.

#include "game/map/MapFile.hpp"
#include "runtime/io/Compression.hpp"
#include "support/Harness.hpp"
#include "support/Sandbox.hpp"
#include "ui/core/NUBO.hpp"

namespace kestrin {

namespace {

constexpr const char* layout = R"(
    <NUBO-stage><MapRoom-map><NUBO-worlds><NUBO-world0>
      <MapDetails-level PARAM-_unitList="Hoser:2:2 Chopper:12:7 Helicopter:7:7 Civilian:7:2 FireHydrant:12:2"/>
    </NUBO-world0></NUBO-worlds></MapRoom-map></NUBO-stage>)";

void play(const std::string& file) {
    // One map room plays them all, as in the game; loading its art anew would take far longer than a map does.
    static Sandbox sandbox;
    static NUBO* const root = sandbox.build(layout, "ui_core Kestrin");
    Sandbox::write("content/map-0_0.map", file);
    root->dispatchNuboEvent("map:RESTART");
    sandbox.runFrames();
    sandbox.press({100, 60});
    sandbox.move({103, 61});
    sandbox.release({103, 61});
    sandbox.wait(0.5);
    sandbox.screenshot();
}

} // namespace

void fuzz(std::string_view input) {
    if (const std::string file = deflateBytes(input); decodeMap(file) || decodeMap(input))
        play(file);
}

} // namespace kestrin
