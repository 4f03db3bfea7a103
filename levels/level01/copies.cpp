// What the study shows twice: the floor lamp's bulb and socket, the lit desk lamp, the opened
// globe and the open door, each as its close-up has it.
#include "fr/Copies.h"
#include "names.h"

namespace fr::level01 {

CopyTable copies() {
    return {
        {in(Study, "bulb_mc"), in(FloorLamp, "lamp_mc")},
        {in(Study, "socket_mc"), in(FloorLamp, "socket_mc")},
        {in(Study, "lamp_mc"), in(DeskLamp, "it12")},
        {in(Study, "globe_mc"), in(Globe, "it2")},
        {in(Study, "door_mc"), in(DoorClose, "it2")},
    };
}

}  // namespace fr::level01
