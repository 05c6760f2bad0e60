/* Pictures.h: the demonstration pictures, 8 bits per pixel with 256-entry palettes (RLE8 but
 * for bmPicture2, whose rows are plain: see scripts/regen-images), and the samples' pictures.
 * Their sources are generated from the PNGs beside them by scripts/regen-images. */
#ifndef PICTURES_H
#define PICTURES_H

#include "GUI.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The board maker's logo, 320x240, first screen of every round */
extern const GUI_BITMAP bmNebrinLogo;

/* Small pictures A to E, 101x80 each */
extern const GUI_BITMAP bmPictureA;
extern const GUI_BITMAP bmPictureB;
extern const GUI_BITMAP bmPictureC;
extern const GUI_BITMAP bmPictureD;
extern const GUI_BITMAP bmPictureE;

/* Full-screen pictures 1 to 3, 320x240 each */
extern const GUI_BITMAP bmPicture1;
extern const GUI_BITMAP bmPicture2;
extern const GUI_BITMAP bmPicture3;

/* The scale sample's dial, 200x73 at 4 bits per pixel, turning about (100, 140) */
extern const GUI_BITMAP bmScaleR140;

/* The phone button's telephone receiver, 32x31 at 1 bit per pixel: resting and lifted */
extern const GUI_BITMAP bm_1bpp_0;
extern const GUI_BITMAP bm_1bpp_1;

#ifdef __cplusplus
}
#endif

#endif /* PICTURES_H */
