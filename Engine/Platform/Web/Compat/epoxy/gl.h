#pragma once

// The browser build draws through WebGL 2, an OpenGL ES 3.0 context: its GL ES 3 headers stand in for
// libepoxy's, and the two questions the renderer asks libepoxy get the answers for that context.
#include <GLES3/gl3.h>

inline bool epoxy_is_desktop_gl() {
    return false;
}

inline int epoxy_gl_version() {
    return 30;
}
