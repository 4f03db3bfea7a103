@rem Runs Gradle through its wrapper (see gradlew for the jar it needs).
@echo off
setlocal
set HERE=%~dp0
set JAR=%HERE%gradle\wrapper\gradle-wrapper.jar
if not exist "%JAR%" (
    echo gradlew: %JAR% is missing; see the top of gradlew or README.md 1>&2
    exit /b 1
)
set JAVA=java
if defined JAVA_HOME set JAVA=%JAVA_HOME%\bin\java
cd /d "%HERE%"
"%JAVA%" %JAVA_OPTS% %GRADLE_OPTS% -Dorg.gradle.appname=gradlew -classpath "%JAR%" org.gradle.wrapper.GradleWrapperMain %*
