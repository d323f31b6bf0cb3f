// Internal: the platform's file functions call WritePoint() just before each
// writing system call and WriteReturned() when it returned (see
// platform/write_points.h).
#pragma once

namespace plat {

void WritePoint();
void WriteReturned();

}  // namespace plat
