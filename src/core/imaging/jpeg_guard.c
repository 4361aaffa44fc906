#include "core/imaging/jpeg_guard.h"

#include <jerror.h>
#include <string.h>

/* A damaged progressive file can hold thousands of tiny scans that take
 * minutes to decode; real encoders write a dozen or so. */
#define ROTAPIX_MAX_SCANS 500
/* Memory libjpeg may take for its own buffers (the whole-image coefficient
 * buffer of a progressive file is the large one: 2 bytes per coefficient,
 * 384 MiB for 64 Mpx in 4:4:4, the pixel limit of image.h); above it the
 * decode fails instead of exhausting a 32-bit address space. */
#define ROTAPIX_MAX_LIBJPEG_MEMORY (384L * 1024 * 1024)

static int failure_of(int code) {
    switch (code) {
        case JERR_OUT_OF_MEMORY: return ROTAPIX_JPEG_OUT_OF_MEMORY;
        case JERR_NO_BACKING_STORE: /* the memory cap was reached */
        case JERR_IMAGE_TOO_BIG:
        case JERR_WIDTH_OVERFLOW: return ROTAPIX_JPEG_TOO_LARGE;
        default: return ROTAPIX_JPEG_UNDECODABLE;
    }
}

static void fail(j_common_ptr common) {
    RotapixJpeg* jpeg = (RotapixJpeg*)common;
    common->err->format_message(common, jpeg->message);
    jpeg->failure = failure_of(common->err->msg_code);
    longjmp(jpeg->jump, 1);
}

/* Warnings (corrupt or missing data, which libjpeg fills in) are counted,
 * not printed. */
static void note_warning(j_common_ptr common, int level) {
    if (level < 0) ++((RotapixJpeg*)common)->warnings;
}

static void limit_scans(j_common_ptr common) {
    RotapixJpeg* jpeg = (RotapixJpeg*)common;
    if (jpeg->info.input_scan_number > ROTAPIX_MAX_SCANS) {
        strcpy(jpeg->message, "Too many scans in the JPEG file");
        jpeg->failure = ROTAPIX_JPEG_UNDECODABLE;
        longjmp(jpeg->jump, 1);
    }
}

int rotapix_jpeg_open(RotapixJpeg* jpeg, const unsigned char* data, unsigned long size) {
    memset(jpeg, 0, sizeof *jpeg);
    jpeg->info.err = jpeg_std_error(&jpeg->error);
    jpeg->error.error_exit = fail;
    jpeg->error.emit_message = note_warning;
    if (setjmp(jpeg->jump)) return 0;
    jpeg_create_decompress(&jpeg->info);
    jpeg->created = 1;
    jpeg->info.mem->max_memory_to_use = ROTAPIX_MAX_LIBJPEG_MEMORY;
    jpeg->progress.progress_monitor = limit_scans;
    jpeg->info.progress = &jpeg->progress;
    jpeg_mem_src(&jpeg->info, data, size);
    jpeg_read_header(&jpeg->info, TRUE);
    return 1;
}

int rotapix_jpeg_start(RotapixJpeg* jpeg) {
    if (setjmp(jpeg->jump)) return 0;
    jpeg_start_decompress(&jpeg->info);
    return 1;
}

int rotapix_jpeg_read(RotapixJpeg* jpeg, unsigned char** rows, unsigned max_rows, unsigned* rows_read) {
    *rows_read = 0;
    if (setjmp(jpeg->jump)) return 0;
    *rows_read = jpeg_read_scanlines(&jpeg->info, rows, max_rows);
    return 1;
}

int rotapix_jpeg_skip(RotapixJpeg* jpeg, unsigned rows, unsigned* rows_skipped) {
    *rows_skipped = 0;
    if (setjmp(jpeg->jump)) return 0;
    *rows_skipped = jpeg_skip_scanlines(&jpeg->info, rows);
    return 1;
}

void rotapix_jpeg_close(RotapixJpeg* jpeg) {
    if (jpeg->created) jpeg_destroy_decompress(&jpeg->info);
    jpeg->created = 0;
}
