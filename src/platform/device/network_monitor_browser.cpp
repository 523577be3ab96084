// In the browser the page's own idea of the network: navigator.onLine, kept
// up to date by the online and offline events (dist/web/glyphfall.pre.js).
#include <emscripten.h>

#include "platform/device/network_monitor.h"

EM_JS(int, glyphfall_online, (), { return Module.glyphfallOnline() ? 1 : 0; });

struct NetworkMonitor::Watch {};

NetworkMonitor::NetworkMonitor() = default;
NetworkMonitor::~NetworkMonitor() = default;
void NetworkMonitor::start() {}
bool NetworkMonitor::online() const { return glyphfall_online() != 0; }
