package scales.test;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertTrue;

import com.qelvo.psychological.scalesJNI.Deliverable;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import org.junit.Test;

/** What a call writes to the process's own standard output. */
public class ConsoleTest {
  static final String CONSOLE_LINE = "传入的参数解析错误，jstring类型转为char*时发生错误；或者jstring为空。\n";

  /** Runs one call in a fresh JVM and returns the bytes it wrote to file descriptor 1. */
  public static byte[] stdout(String deliverable, String answers, String template) throws IOException, InterruptedException {
    return stdout(List.of(), deliverable, answers, template);
  }

  /** The same, in a JVM started with the given options. */
  public static byte[] stdout(List<String> jvmOptions, String deliverable, String answers, String template)
      throws IOException, InterruptedException {
    Path dir = Files.createTempDirectory("console");
    Path a = Files.writeString(dir.resolve("a.json"), answers, StandardCharsets.UTF_8);
    Path t = Files.writeString(dir.resolve("t.json"), template, StandardCharsets.UTF_8);
    try {
      List<String> command = new ArrayList<>(List.of(Path.of(System.getProperty("java.home"), "bin", "java").toString(),
          "-Xcheck:jni", "-Dfile.encoding=UTF-8", "-Dsun.stdout.encoding=UTF-8", "-Dsun.stderr.encoding=UTF-8"));
      command.addAll(jvmOptions);
      command.addAll(List.of("-cp", System.getProperty("java.class.path"), "com.qelvo.psychological.scalesJNI.Score",
          Host.LIBRARIES.toString(), deliverable, a.toString(), t.toString()));
      Process p = new ProcessBuilder(command).redirectError(ProcessBuilder.Redirect.INHERIT).start();
      ByteArrayOutputStream out = new ByteArrayOutputStream();
      try (InputStream in = p.getInputStream()) {
        in.transferTo(out);
      }
      assertEquals(0, p.waitFor());
      return out.toByteArray();
    } finally {
      Files.delete(a);
      Files.delete(t);
      Files.delete(dir);
    }
  }

  @Test
  public void anEmptyArgumentWritesTheConsoleLineOnceBeforeTheErrorReply() throws Exception {
    String out = new String(stdout("ApneaRiskScale", "", "{}"), StandardCharsets.UTF_8);
    assertEquals(CONSOLE_LINE + Host.ERROR_REPLY + "\n", out);
  }

  @Test
  public void aReplyTooBigForTheHeapWritesTheConsoleLineBeforeTheErrorReply() throws Exception {
    // A 30 MB template reads into a 240 MB heap, but its reply cannot be made
    // into a string as well; G1 because the margin depends on the collector.
    Deliverable d = Deliverable.ApneaRiskScale;
    String template = Host.example(d, "template.json");
    int end = template.lastIndexOf('}');
    String big = template.substring(0, end) + ",\"padding\":\"" + "x".repeat(30 << 20) + "\"" + template.substring(end);
    String out = new String(stdout(List.of("-XX:+UseG1GC", "-Xmx240m"), d.name(), Host.example(d, "answers.json"), big),
        StandardCharsets.UTF_8);
    assertTrue(out, out.equals(CONSOLE_LINE + Host.ERROR_REPLY + "\n") || out.equals(CONSOLE_LINE + "null\n"));
  }
}
