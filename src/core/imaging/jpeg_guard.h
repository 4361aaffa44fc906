/* libjpeg reports fatal errors through a callback that must not return.
 * These C functions catch them with setjmp/longjmp so that the jump never
 * crosses a C++ frame; each returns 1 on success and 0 after an error, with
 * the library's message in `message`. */
#pragma once

#include <setjmp.h>
#include <stddef.h>
#include <stdio.h>
/* jpeglib.h needs size_t and FILE declared before it. */
#include <jpeglib.h>

#ifdef __cplusplus
extern "C" {
#endif

/* What a failed call ran into. */
enum {
    ROTAPIX_JPEG_UNDECODABLE = 0,
    ROTAPIX_JPEG_TOO_LARGE = 1,    /* over libjpeg's memory cap or its own size limits */
    ROTAPIX_JPEG_OUT_OF_MEMORY = 2 /* an allocation failed */
};

typedef struct RotapixJpeg {
    struct jpeg_decompress_struct info; /* first member: callbacks find the rest from it */
    struct jpeg_error_mgr error;
    struct jpeg_progress_mgr progress;
    jmp_buf jump;
    int created;
    long warnings;
    int failure; /* ROTAPIX_JPEG_* of the last error */
    char message[JMSG_LENGTH_MAX];
} RotapixJpeg;

/* Creates the decompressor over the bytes (which must outlive it) and reads
 * the header. */
int rotapix_jpeg_open(RotapixJpeg* jpeg, const unsigned char* data, unsigned long size);
int rotapix_jpeg_start(RotapixJpeg* jpeg);
int rotapix_jpeg_read(RotapixJpeg* jpeg, unsigned char** rows, unsigned max_rows, unsigned* rows_read);
/* Passes over rows without making them (libjpeg-turbo's skip). */
int rotapix_jpeg_skip(RotapixJpeg* jpeg, unsigned rows, unsigned* rows_skipped);
/* Safe after any error and on a never-opened (zeroed) struct. */
void rotapix_jpeg_close(RotapixJpeg* jpeg);

#ifdef __cplusplus
}
#endif
