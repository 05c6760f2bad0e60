/* Touch-screen build: the image starts at the base of the SDRAM. */
__image_start = 0x0C000000;
INCLUDE orvane_common.ld
