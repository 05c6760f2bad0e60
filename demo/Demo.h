/* Demo.h: the demonstration programs' screens and samples. DEMO_TIMED selects the timed build
   (screens advance after fixed delays) over the touch-screen build (screens advance on a key). */
#ifndef DEMO_H
#define DEMO_H

#include "GUI.h"

#ifndef DEMO_TIMED
#define DEMO_TIMED 0
#endif

#ifdef __cplusplus
extern "C" {
#endif

void Main(void);

/* Samples */
void ShowColorBar(void);
void DrawPolygon(void);

#ifdef __cplusplus
}
#endif

#endif
