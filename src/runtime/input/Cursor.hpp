#pragma once

namespace kestrin {

enum class Cursor { Arrow, Hand, IBeam, Hidden };

} // namespace kestrin
