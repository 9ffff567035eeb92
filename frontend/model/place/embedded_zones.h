// The copy of the time-zone database's files for the city index's zones
// that the Windows programs carry: packed at build time from the build
// machine's tzdata (see CMakeLists.txt), so as current as that.
#pragma once

#include <QByteArray>

namespace vestrel {

// The zone file's bytes; empty for a zone the copy does not hold.
QByteArray EmbeddedZoneFile(const QByteArray& zoneId);

}  // namespace vestrel
