/*
 * Registers RecordingGraph under the name that Attach's JSON gives.
 */
#include "graph_bridge/proxies/RecordingGraph.h"

ENGINE_REGISTER(QV::Brel::Core::VisualScripting::test::RecordingGraph)
