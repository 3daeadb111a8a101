package scales.test;

import static org.junit.Assert.assertEquals;

import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import org.junit.Test;

/** What a call writes to the process's own standard output. */
public class ConsoleTest {
  static final String CONSOLE_LINE = "传入的参数解析错误，jstring类型转为char*时发生错误；或者jstring为空。\n";

  /** Runs one call in a fresh JVM and returns the bytes it wrote to file descriptor 1. */
  public static byte[] stdout(String deliverable, String answers, String template) throws IOException, InterruptedException {
    Path dir = Files.createTempDirectory("console");
    Path a = Files.writeString(dir.resolve("a.json"), answers, StandardCharsets.UTF_8);
    Path t = Files.writeString(dir.resolve("t.json"), template, StandardCharsets.UTF_8);
    String java = Path.of(System.getProperty("java.home"), "bin", "java").toString();
    Process p = new ProcessBuilder(java, "-Xcheck:jni", "-Dfile.encoding=UTF-8", "-Dsun.stdout.encoding=UTF-8",
        "-Dsun.stderr.encoding=UTF-8", "-cp", System.getProperty("java.class.path"),
        "com.qelvo.psychological.scalesJNI.Score", Host.LIBRARIES.toString(), deliverable, a.toString(), t.toString())
        .redirectError(ProcessBuilder.Redirect.INHERIT).start();
    ByteArrayOutputStream out = new ByteArrayOutputStream();
    try (InputStream in = p.getInputStream()) {
      in.transferTo(out);
    }
    assertEquals(0, p.waitFor());
    return out.toByteArray();
  }

  @Test
  public void anEmptyArgumentWritesTheConsoleLineOnceBeforeTheErrorReply() throws Exception {
    String out = new String(stdout("ApneaRiskScale", "", "{}"), StandardCharsets.UTF_8);
    assertEquals(CONSOLE_LINE + Host.ERROR_REPLY + "\n", out);
  }
}
