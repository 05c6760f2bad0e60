/* The GB2312 glyph table that the board keeps in flash at 1 MB, built into the simulator so that
   no file is needed at run time; the chip copies it into its flash when it powers up. */
        .section .rodata
        .balign 16
        .global orvane_hzk16_table
        .global orvane_hzk16_table_end
orvane_hzk16_table:
        .incbin "hzk16.bin"
orvane_hzk16_table_end:
        .section .note.GNU-stack,"",%progbits
