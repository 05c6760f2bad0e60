/* Timed build: the image starts 32 KB into the SDRAM. */
__image_start = 0x0C008000;
INCLUDE orvane_common.ld
