/* The program image in SDRAM, as the board's loader places it: vectors and code first, the
   read-write data right after the read-only part, then the zero-initialised data; the
   allocator area runs from there up to HEAPEND. */
ENTRY(_start)

HEAPEND = 0x0C7FF000;

SECTIONS
{
  . = __image_start;
  .text : {
    KEEP(*(.vectors))
    *(.text .text.*)
    *(.glue_7 .glue_7t .vfp11_veneer .v4_bx)
  }
  .rodata : { *(.rodata .rodata.*) }
  .ARM.extab : { *(.ARM.extab* .gnu.linkonce.armextab.*) }
  .ARM.exidx : {
    __exidx_start = .;
    *(.ARM.exidx* .gnu.linkonce.armexidx.*)
    __exidx_end = .;
  }
  .init_array : ALIGN(4) {
    __init_array_start = .;
    KEEP(*(SORT(.init_array.*)))
    KEEP(*(.init_array))
    __init_array_end = .;
  }
  .data : ALIGN(4) {
    __data_start = .;
    *(.data .data.*)
    . = ALIGN(4);
    __data_end = .;
  }
  __data_load = LOADADDR(.data);
  .bss (NOLOAD) : ALIGN(4) {
    __bss_start__ = .;
    *(.bss .bss.* COMMON)
    . = ALIGN(4);
    __bss_end__ = .;
  }
  end = __bss_end__;
  ASSERT(__bss_end__ <= HEAPEND, "the program does not fit below HEAPEND")
  /DISCARD/ : { *(.ARM.attributes.discard) }
}
