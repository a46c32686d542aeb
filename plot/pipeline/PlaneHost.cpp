/*
 * Keeps the installed host pointer; Host() falls back to a static default host when none is
 * installed.
 */
#include "plot/pipeline/PlaneHost.h"

namespace veltar {
namespace {

PlaneHost*& Installed() {
    static PlaneHost* host = nullptr;
    return host;
}

} // namespace

PlaneHost& Host() {
    static PlaneHost defaults;
    PlaneHost* host = Installed();
    return host ? *host : defaults;
}

void SetPlaneHost(PlaneHost* host) {
    Installed() = host;
}

} // namespace veltar
