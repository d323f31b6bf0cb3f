// Internal: the platform's file functions call WritePoint() just before each
// writing system call (see platform/write_points.h).
#pragma once

namespace plat {

void WritePoint();

}  // namespace plat
