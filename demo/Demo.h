/* Demo.h: the demonstration programs' screens and samples. DEMO_TIMED selects the timed build
   (screens advance after fixed delays) over the touch-screen build (screens advance on a key). */
#ifndef DEMO_H
#define DEMO_H

#include "GUI.h"

#include "44blib.h"

#ifndef DEMO_TIMED
#define DEMO_TIMED 0
#endif

#ifdef __cplusplus
extern "C" {
#endif

void Main(void);

#if !DEMO_TIMED
/* The touch screen's calibration, its drawing test and the on-screen keyboard, each followed
   by a wait for a board key */
void TouchScreens(void);
#endif

/* Samples */
void ShowColorBar(void);
void DrawPolygon(void);
void DemoAntialiasing(void);
void GUIDEMO_Messagebox(void);
void ShowHiresAntialiasing(void);
void choicemodule(void);
void Dialog_SliderClolor(void);
void Dialog_All(void);
void Widget_Progbar(void);
void DemoListbox(void);
void DemoButton(void);
void DemoScale(void);

/* The list boxes' items: the names of five languages, ending in a null */
extern const char *const DemoLanguages[];
void DemoBandingMemdev(void);
void Demo_DrawGraph(void);

/* The samples' way out: a board key pressed now (one look at the keys, no waiting) */
static inline int Demo_KeyPressed(void) { return GetKey() != 0xFF; }

#ifdef __cplusplus
}
#endif

#endif
