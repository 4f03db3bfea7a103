#pragma once
// A key drawn sinking and springing back, a tablet's buttons or a telegraph's keys: it rests
// on its first frame, and a press plays its "pressed" frames, which run round to the first
// again, where it rests.
namespace fr {

class Clip;

// The key rests each time it comes back up; armed by the setup of the clip that holds it.
void springKey(Clip& key);
// The key sinks and springs back by itself.
void pressKey(Clip& key);

}  // namespace fr
