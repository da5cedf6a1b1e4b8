#pragma once

// The OpenGL 3.3 core entry points, called directly: the system's GL library exports them and
// dispatches to whichever context (GLX or EGL) is current. Only engine/render sources include this.

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
